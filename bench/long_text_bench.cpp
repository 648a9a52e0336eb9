// Brimwick's text operations on texts of 10,000, 100,000 and 1,000,000
// characters: tokenizing and matching a name list, parsing an expression,
// decoding escapes, the three case changes and compiling patterns with many
// groups, each beside a plain read of every character of the same text (and
// the parse beside a plain allocation of its nodes).
// The "char" counter is the time per character.
#include <benchmark/benchmark.h>

#include <string>

#include "Brimwick/source/foundation/CharacterClasses.h"
#include "Brimwick/source/foundation/NameExpressionMatch.h"
#include "Brimwick/source/foundation/Parser.h"
#include "Brimwick/source/foundation/RegExprCompiler.h"
#include "Brimwick/source/foundation/SRNode.h"
#include "Brimwick/source/foundation/Tokenizer.h"
#include "Brimwick/source/foundation/UnicodeStrings.h"

namespace {

String FromUtf16(const std::u16string& units) {
  String text;
  text.SetUcBlock(reinterpret_cast<const UWORD*>(units.data()), static_cast<LONG>(units.size()));
  return text;
}

// Whole repeats of part, as many as fit in size characters.
std::u16string Repeat(const std::u16string& part, size_t size) {
  std::u16string text;
  while (text.size() + part.size() <= size) text += part;
  return text;
}

// Names, quoted names with escapes, "!" and separators, as name lists hold them.
std::u16string NameList(size_t size) {
  return Repeat(u"arm leftLeg_2 \"upper arm\" !hand.l, \"say \\\"hi\\\"\"; ", size);
}

// A long run of names, then one operator in a thousand characters: each
// operator's precedence is found past all the names before it.
std::u16string Expression(size_t size) {
  const size_t operators = size / 1000;
  const std::u16string tail = Repeat(u" | b", 4 * operators);
  return Repeat(u"name ", size - tail.size()) + tail;
}

std::u16string Escapes(size_t size) { return Repeat(u"\\u00e9x\\d00066\\*?[a\\\\", size); }

// Latin, Latin-1, Greek, Cyrillic, Armenian and characters above the table.
std::u16string MixedCase(size_t size) {
  return Repeat(u"Hello W\u00f6rld \u00df \u03a3\u03c3 \u0416\u0436 \u0531\u0561 \u4e2d\u6587 ", size);
}

// 250 groups in a row with literal text around each, and 250 groups nested
// inside each other around literal text: the compiler's two ways of going a
// level deeper. The marks are those that DecodeEscapes makes.
std::u16string GroupsInARow(size_t size) {
  const int groups = 250;
  const std::u16string text = Repeat(u"t", size / groups - 8);
  std::u16string pattern;
  for (int i = 0; i < groups; ++i) pattern += text + u"\ue802rep\ue803x\ue804";
  return pattern;
}

std::u16string NestedGroups(size_t size) {
  const int groups = 250;
  std::u16string open, close;
  for (int i = 0; i < groups; ++i) {
    open += u"\ue802alt\ue803a";
    close += u"\ue804";
  }
  return open + Repeat(u"t", size - open.size() - close.size()) + close;
}

void CountCharacters(benchmark::State& state, const String& text) {
  using benchmark::Counter;
  state.counters["char"] =
      Counter(static_cast<double>(text.GetLength()), Counter::kIsIterationInvariantRate | Counter::kInvert);
}

// The baseline: every character read once.
void BM_PlainRead(benchmark::State& state) {
  const String text = FromUtf16(NameList(static_cast<size_t>(state.range(0))));
  for (auto _ : state) {
    UWORD sum = 0;
    for (LONG i = 0; i < text.GetLength(); ++i) sum = static_cast<UWORD>(sum + text.GetChr(i));
    benchmark::DoNotOptimize(sum);
  }
  CountCharacters(state, text);
}

void BM_Tokenize(benchmark::State& state) {
  const String text = FromUtf16(NameList(static_cast<size_t>(state.range(0))));
  for (auto _ : state) {
    LONG pos = 0, type = TOKEN_NONE, status = TOKEN_OK, tokens = 0;
    while (status != TOKEN_END) {
      benchmark::DoNotOptimize(GetNextToken(text, &pos, &type, &status));
      ++tokens;
    }
    benchmark::DoNotOptimize(tokens);
  }
  CountCharacters(state, text);
}

LONG CountTokens(const String& text) {
  LONG pos = 0, type = TOKEN_NONE, status = TOKEN_OK, tokens = 0;
  for (; status != TOKEN_END; ++tokens) GetNextToken(text, &pos, &type, &status);
  return tokens - 1;
}

// The baseline of the parse: one stack entry holding one tree node for each
// token, all freed at the end, without reading the text. Above some tens of
// megabytes the system allocator hands the memory back after each run and
// faults it in again at the next; this shows what that costs by itself.
void BM_PlainAllocate(benchmark::State& state) {
  const String text = FromUtf16(Expression(static_cast<size_t>(state.range(0))));
  const LONG tokens = CountTokens(text);
  for (auto _ : state) {
    CMiniList stack;
    for (LONG i = 0; i < tokens; ++i) {
      SRNode* entry = NewObj<SRNode>();
      entry->tree = CreateParseNode(PARSENODE_CLASS_NSID);
      stack.Append(entry);
    }
  }
  CountCharacters(state, text);
}

void BM_Parse(benchmark::State& state) {
  const String text = FromUtf16(Expression(static_cast<size_t>(state.range(0))));
  for (auto _ : state) {
    ParseCode error = PARSE_OK;
    const OwnedParseTree tree = ParseExpression(text, PARSENODE_CLASS_NSID, &error);
    benchmark::DoNotOptimize(error);
  }
  CountCharacters(state, text);
}

void BM_MatchNames(benchmark::State& state) {
  const String names = FromUtf16(NameList(static_cast<size_t>(state.range(0))));
  ParseCode error = PARSE_OK;
  ParseNode* tree =
      ParseExpression(String("arm & !hand.l | \"upper arm\" & leftLeg_2"), PARSENODE_CLASS_NSID, &error).Take();
  for (auto _ : state) {
    SetAllFulfilled(tree, FALSE);
    benchmark::DoNotOptimize(MarkNames(tree, names));
    LONG valid = TRUE;
    benchmark::DoNotOptimize(Evaluate(tree, &valid));
  }
  DeleteObj(tree);
  CountCharacters(state, names);
}

void BM_DecodeEscapes(benchmark::State& state) {
  const String text = FromUtf16(Escapes(static_cast<size_t>(state.range(0))));
  for (auto _ : state) {
    LONG error = ESCAPE_OK;
    benchmark::DoNotOptimize(DecodeEscapes(text, FALSE, TRUE, &error));
  }
  CountCharacters(state, text);
}

template <String (*change)(const String&)>
void BM_ChangeCase(benchmark::State& state) {
  const String text = FromUtf16(MixedCase(static_cast<size_t>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(change(text));
  CountCharacters(state, text);
}

template <std::u16string (*pattern)(size_t)>
void BM_Compile(benchmark::State& state) {
  const String text = FromUtf16(pattern(static_cast<size_t>(state.range(0))));
  for (auto _ : state) {
    RegExprNode* tree = CompileRegExpr(text);
    if (!tree) state.SkipWithError("the pattern did not compile");
    DeleteObj(tree);
  }
  CountCharacters(state, text);
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_PlainRead)->Apply(Sizes);
BENCHMARK(BM_Tokenize)->Apply(Sizes);
BENCHMARK(BM_PlainAllocate)->Apply(Sizes);
BENCHMARK(BM_Parse)->Apply(Sizes);
BENCHMARK(BM_MatchNames)->Apply(Sizes);
BENCHMARK(BM_DecodeEscapes)->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_ChangeCase, ToUpperCase)->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_ChangeCase, ToLowerCase)->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_ChangeCase, ToTitleCase)->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Compile, GroupsInARow)->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Compile, NestedGroups)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
  InitCharacterClasses();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  FreeCharacterClasses();
  return 0;
}
