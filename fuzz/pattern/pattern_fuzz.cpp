// Text decoded as a pattern and compiled; the same text escaped decodes back
// to itself and, holding no pattern marks, compiles to one literal atom.
#include "foundation/RegExprCompiler.h"
#include "foundation/UnicodeStrings.h"
#include "fuzz_target.h"

namespace {

// True when any character lies in [from, to], both ends included; an empty text gives false.
bool Holds(const String& text, UWORD from, UWORD to) {
  for (LONG i = 0; i < text.GetLength(); ++i)
    if (text.GetChr(i) >= from && text.GetChr(i) <= to) return true;
  return false;
}

// Text that does not compile returns null and is skipped; a compiled tree is dumped and then
// freed.
void CompileAndDump(const String& pattern) {
  RegExprNode* root = CompileRegExpr(pattern);
  if (!root) return;
  root->Dump(0);
  DeleteObj(root);
}

void CheckEscapedText(const String& text) {
  LONG error = -1;
  // The escaped text is decoded with anyCharacter set to TRUE, so the round trip must hold in that
  // mode.
  const String decoded = DecodeEscapes(EscapePatternChars(text), TRUE, TRUE, &error);
  FUZZ_CHECK(error == ESCAPE_OK && decoded == text, "escaped text decodes back to itself");
  // Text that already holds pattern marks in the REGEXPR_MARK_ANYCHAR to REGEXPR_MARK_CLOSE range
  // is left out of the one-atom check.
  if (Holds(text, REGEXPR_MARK_ANYCHAR, REGEXPR_MARK_CLOSE)) return;
  RegExprNode* root = CompileRegExpr(decoded);
  FUZZ_CHECK(root && root->nodeClass == REGEXPR_NODE_ATOM && root->before == text && !root->child,
             "a text without marks compiles to one atom of itself");
  DeleteObj(root);
}

}  // namespace

FUZZ_IN_PROCESS_PLUGIN("Brimwick")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const String text = fuzz::Text(data, size);
  // Both decoding modes are tried, and only text that decodes without error is compiled.
  for (Bool anyCharacter : {FALSE, TRUE}) {
    LONG error = -1;
    const String pattern = DecodeEscapes(text, anyCharacter, TRUE, &error);
    if (error == ESCAPE_OK) CompileAndDump(pattern);
  }
  // Text holding a zero character is left out of the round-trip check.
  if (!Holds(text, 0, 0)) CheckEscapedText(text);
  // Clears what the dumps captured before the next input.
  headless::ClearCaptures();
  return 0;
}
