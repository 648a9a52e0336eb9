#include "RegExprCompiler.h"

#include <algorithm>
#include <new>
#include <vector>

#include "BaseClasses/CharHelpers.h"
#include "CharacterClasses.h"
#include "UnicodeStrings.h"

namespace {

// Keywords that are recognised but build no node.
constexpr LONG kNoNode = -1;

// Keywords are matched ignoring letter case.
constexpr LONG kKeywordCompareMode = 1;

struct RegExprKeyword {
  const CHAR* name;
  LONG nodeClass;
  Bool warnsAboutParameters;
};

// In the order in which they are tried, each short form before its long one.
const RegExprKeyword kKeywords[] = {
    {"rep", REGEXPR_NODE_REPEAT, FALSE},
    {"repeat", REGEXPR_NODE_REPEAT, FALSE},
    {"opt", REGEXPR_NODE_REPEAT, TRUE},
    {"option", REGEXPR_NODE_REPEAT, TRUE},
    {"alt", REGEXPR_NODE_ALT, TRUE},
    {"alternative", REGEXPR_NODE_ALT, TRUE},
    {"cs", kNoNode, FALSE},
    {"casesensitive", kNoNode, FALSE},
    {"rec", kNoNode, FALSE},
    {"record", kNoNode, FALSE},
    {"ins", kNoNode, FALSE},
    {"insert", kNoNode, FALSE},
    {"not", kNoNode, FALSE},
    {"rg", kNoNode, FALSE},
    {"range", kNoNode, FALSE},
    {"chr", kNoNode, FALSE},
    {"char", kNoNode, FALSE},
    {"charclass", kNoNode, FALSE},
    {"cnt", kNoNode, FALSE},
    {"counter", kNoNode, FALSE},
};

Bool IsRegExprMark(UWORD c) { return c >= REGEXPR_MARK_ANYCHAR && c <= REGEXPR_MARK_CLOSE; }

Bool IsWildcardMark(UWORD c) { return c == REGEXPR_MARK_ANYCHAR || c == REGEXPR_MARK_ANYSTRING; }

Bool IsBracketMark(UWORD c) { return c == REGEXPR_MARK_OPEN || c == REGEXPR_MARK_CLOSE; }

// Every level of the compiler works on a part of the one pattern text
// instead of a copy of it: [begin, end).
struct TextRange {
  LONG begin = 0;
  LONG end = 0;

  LONG Length() const { return end - begin; }
  Bool IsEmpty() const { return end <= begin; }
};

String TextOf(const String& text, TextRange range) { return text.SubStr(range.begin, range.Length()); }

// No more of the range than a message shows, and one character more to tell
// it that there is more.
String ContextOf(const String& text, TextRange range) {
  return text.SubStr(range.begin, std::min(range.Length(), REGEXPR_CONTEXT_LENGTH + 1));
}

struct TextParts {
  TextRange prefix, group, between, rest, suffix;
};

// For each opening mark the position of its closing mark, -1 when it has
// none. A bracket pair's inside is balanced wherever the pair stands, so one
// pass over the whole pattern serves every part of it. FALSE without memory.
Bool MatchBrackets(const String& text, std::vector<LONG>& closes) {
  try {
    closes.assign(static_cast<size_t>(text.GetLength()), -1);
    std::vector<LONG> open;
    for (LONG pos = 0; pos < text.GetLength(); ++pos) {
      const UWORD c = text.GetChr(pos);
      if (c == REGEXPR_MARK_OPEN) {
        open.push_back(pos);
      } else if (c == REGEXPR_MARK_CLOSE && !open.empty()) {
        closes[static_cast<size_t>(open.back())] = pos;
        open.pop_back();
      }
    }
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  return TRUE;
}

// The position of the first mark at or after from; end when none.
LONG NextMark(const String& text, LONG from, LONG end) {
  while (from < end && !IsRegExprMark(text.GetChr(from))) ++from;
  return from;
}

// The position of the last mark of the range; before its begin when none.
LONG LastMark(const String& text, TextRange range) {
  LONG pos = range.end - 1;
  while (pos >= range.begin && !IsRegExprMark(text.GetChr(pos))) --pos;
  return pos;
}

// At the first mark: one wildcard, or a bracket pair whose inside is the
// group. *pos ends after it; last is the last mark of the range.
LONG ReadRegExprGroup(const String& text, const std::vector<LONG>& closes, LONG* pos, LONG last, TextRange& group) {
  const UWORD c = text.GetChr(*pos);
  if (IsWildcardMark(c)) {
    group = {*pos, *pos + 1};
    ++*pos;
    return REGEXPR_OK;
  }
  if (c == REGEXPR_MARK_SEPARATOR) return REGEXPR_ERROR_SEPARATOR;
  const LONG close = c == REGEXPR_MARK_OPEN ? closes[static_cast<size_t>(*pos)] : -1;
  if (close < 0 || close > last) return REGEXPR_ERROR_BRACKETS;
  group = {*pos + 1, close};
  *pos = close + 1;
  return REGEXPR_OK;
}

LONG SplitTextRange(const String& text, const std::vector<LONG>& closes, TextRange range, TextParts& parts) {
  parts = TextParts();
  const LONG first = NextMark(text, range.begin, range.end);
  parts.prefix = {range.begin, first};
  if (first == range.end) return REGEXPR_OK;
  const LONG last = LastMark(text, range);
  parts.suffix = {last + 1, range.end};
  LONG pos = first;
  const LONG code = ReadRegExprGroup(text, closes, &pos, last, parts.group);
  if (code != REGEXPR_OK) return code;
  // Past the last mark nothing is left for between and rest.
  const LONG next = NextMark(text, pos, range.end);
  if (next > last) return REGEXPR_OK;
  parts.between = {pos, next};
  parts.rest = {next, last + 1};
  return REGEXPR_OK;
}

LONG SkipWhiteSpace(const String& text, LONG pos, LONG end) {
  while (pos < end && IsWhiteSpaceChar(text.GetChr(pos))) ++pos;
  return pos;
}

// Letters, or letters ended by one wildcard mark; anything else ends the
// name without being taken.
LONG ReadGroupName(const String& text, LONG* pos, LONG end, String& name) {
  const LONG start = *pos;
  LONG code = REGEXPR_OK;
  while (*pos < end) {
    const UWORD c = text.GetChr(*pos);
    if (IsBracketMark(c)) code = REGEXPR_ERROR_NESTING;
    if (code != REGEXPR_OK || (!IsWildcardMark(c) && !IsLetterChar(c))) break;
    ++*pos;
    if (IsWildcardMark(c)) break;
  }
  name = text.SubStr(start, *pos - start);
  return code;
}

// Up to the first separator, after which the nested pattern begins.
// Characters other than letters count as parameters too: skipping them
// silently would hide them from the warning about parameters.
LONG ReadGroupParameters(const String& text, LONG pos, LONG end, String& parameters, TextRange& nested) {
  const LONG start = pos;
  LONG code = REGEXPR_OK;
  for (; pos < end; ++pos) {
    const UWORD c = text.GetChr(pos);
    if (IsBracketMark(c) || IsWildcardMark(c)) code = REGEXPR_ERROR_NESTING;
    if (code != REGEXPR_OK) break;
    if (c == REGEXPR_MARK_SEPARATOR) {
      nested = {pos + 1, end};
      break;
    }
  }
  parameters = text.SubStr(start, pos - start);
  return code;
}

LONG SplitGroupRange(const String& text, TextRange group, String& name, String& parameters, TextRange& nested) {
  name = parameters = String();
  nested = TextRange();
  if (group.IsEmpty()) return REGEXPR_OK;
  LONG pos = SkipWhiteSpace(text, group.begin, group.end);
  if (pos >= group.end) return REGEXPR_ERROR_MISSING_NAME;
  const LONG code = ReadGroupName(text, &pos, group.end, name);
  if (code != REGEXPR_OK) return code;
  pos = SkipWhiteSpace(text, pos, group.end);
  if (pos >= group.end) return REGEXPR_OK;
  return ReadGroupParameters(text, pos, group.end, parameters, nested);
}

const RegExprKeyword* FindKeyword(const String& name) {
  for (const RegExprKeyword& keyword : kKeywords)
    if (name.Compare(String(keyword.name), kKeywordCompareMode) == 0) return &keyword;
  return nullptr;
}

// One compilation: the pattern and where each of its opening marks closes.
class CRegExprCompiler {
 public:
  explicit CRegExprCompiler(const String& pattern) : text_(pattern) {}

  // FALSE, after the message, without memory to pair the brackets.
  Bool PairBrackets() {
    if (MatchBrackets(text_, closes_)) return TRUE;
    PrintRegExprError(REGEXPR_ERROR_NO_MEMORY, String());
    return FALSE;
  }

  RegExprNode* Compile(TextRange range, LONG level) {
    if (level >= REGEXPR_MAX_LEVELS) {
      Report(REGEXPR_ERROR_TOO_DEEP, range);
      return nullptr;
    }
    TextParts parts;
    if (Report(SplitTextRange(text_, closes_, range, parts), range)) return nullptr;
    // Only a text without marks is an atom: an empty group is still a group.
    if (parts.prefix.end == range.end) return BuildAtom(parts.prefix);
    RegExprNode* node = nullptr;
    if (!BuildGroupNode(parts.group, level, node)) return nullptr;
    if (node) node->after = TextOf(text_, parts.between);
    if (!parts.rest.IsEmpty()) {
      node = BuildSequence(node, parts.rest, level);
      if (!node) return nullptr;
    }
    if (node) {
      node->before = TextOf(text_, parts.prefix);
      node->after = TextOf(text_, parts.suffix);
    }
    return node;
  }

 private:
  // The context is cut out only when there is something to show.
  Bool Report(LONG code, TextRange context) const {
    return code != REGEXPR_OK && PrintRegExprError(code, ContextOf(text_, context));
  }

  // The nested pattern becomes the node's child; on failure the node is gone.
  Bool AddNestedTree(RegExprNode*& node, TextRange nested, TextRange group, LONG level) {
    if (nested.IsEmpty()) {
      Report(REGEXPR_ERROR_NEEDS_NESTED, group);
      DeleteObj(node);
      return FALSE;
    }
    RegExprNode* tree = Compile(nested, level + 1);
    if (!tree) {
      DeleteObj(node);
      return FALSE;
    }
    AddRegExprChild(tree, node);
    return TRUE;
  }

  Bool BuildWildcardNode(const String& name, const String& parameters, TextRange nested, TextRange group,
                         RegExprNode*& node) {
    if (parameters.GetLength() > 0) Report(REGEXPR_WARNING_PARAMETERS, group);
    if (!nested.IsEmpty()) Report(REGEXPR_WARNING_NESTED, group);
    node = CreateRegExprNode(name.GetChr(0) == REGEXPR_MARK_ANYSTRING ? REGEXPR_NODE_ANYSTRING : REGEXPR_NODE_ANYCHAR);
    return node != nullptr;
  }

  // The node for the group; TRUE with a null node for a keyword that builds
  // none. FALSE after an error, with nothing left allocated.
  Bool BuildGroupNode(TextRange group, LONG level, RegExprNode*& node) {
    node = nullptr;
    String name, parameters;
    TextRange nested;
    if (Report(SplitGroupRange(text_, group, name, parameters, nested), group)) return FALSE;
    if (name.GetLength() == 0) {
      Report(REGEXPR_ERROR_EMPTY_NAME, group);
      return FALSE;
    }
    if (IsWildcardMark(name.GetChr(0))) return BuildWildcardNode(name, parameters, nested, group, node);
    const RegExprKeyword* keyword = FindKeyword(name);
    if (!keyword) {
      Report(REGEXPR_ERROR_UNKNOWN_NAME, group);
      return FALSE;
    }
    if (keyword->nodeClass == kNoNode) return TRUE;
    if (keyword->warnsAboutParameters && parameters.GetLength() > 0) Report(REGEXPR_WARNING_PARAMETERS, group);
    node = CreateRegExprNode(keyword->nodeClass);
    return node && AddNestedTree(node, nested, group, level);
  }

  // A sequence of the node (which may be null) and the tree of the rest;
  // null on failure, with the node gone too.
  RegExprNode* BuildSequence(RegExprNode* node, TextRange rest, LONG level) {
    RegExprNode* sequence = CreateRegExprNode(REGEXPR_NODE_SEQUENCE);
    if (!sequence) {
      DeleteObj(node);
      return nullptr;
    }
    AddRegExprChild(node, sequence);
    RegExprNode* restTree = Compile(rest, level + 1);
    if (!restTree) {
      DeleteObj(sequence);
      return nullptr;
    }
    AddRegExprChild(restTree, sequence);
    return sequence;
  }

  RegExprNode* BuildAtom(TextRange range) const {
    RegExprNode* atom = CreateRegExprNode(REGEXPR_NODE_ATOM);
    if (atom) atom->before = TextOf(text_, range);
    return atom;
  }

  const String& text_;
  std::vector<LONG> closes_;
};

TextRange WholeText(const String& text) { return {0, text.GetLength()}; }

}  // namespace

RegExprNode* CompileRegExpr(const String& pattern) {
  CRegExprCompiler compiler(pattern);
  return compiler.PairBrackets() ? compiler.Compile(WholeText(pattern), 0) : nullptr;
}

LONG SplitRegExprText(const String& text, String& prefix, String& group, String& between, String& rest,
                      String& suffix) {
  TextParts parts;
  std::vector<LONG> closes;
  const LONG code =
      MatchBrackets(text, closes) ? SplitTextRange(text, closes, WholeText(text), parts) : REGEXPR_ERROR_NO_MEMORY;
  prefix = TextOf(text, parts.prefix);
  group = TextOf(text, parts.group);
  between = TextOf(text, parts.between);
  rest = TextOf(text, parts.rest);
  suffix = TextOf(text, parts.suffix);
  return code;
}

LONG SplitRegExprGroup(const String& group, String& name, String& parameters, String& nested) {
  TextRange nestedRange;
  const LONG code = SplitGroupRange(group, WholeText(group), name, parameters, nestedRange);
  nested = TextOf(group, nestedRange);
  return code;
}
