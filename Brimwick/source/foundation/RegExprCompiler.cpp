#include "RegExprCompiler.h"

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

// The position of the first mark at or after from; the length when none.
LONG NextMark(const String& text, LONG from) {
  const LONG length = text.GetLength();
  while (from < length && !IsRegExprMark(text.GetChr(from))) ++from;
  return from;
}

LONG LastMark(const String& text) {
  LONG pos = text.GetLength() - 1;
  while (pos >= 0 && !IsRegExprMark(text.GetChr(pos))) --pos;
  return pos;
}

// From the first mark: one wildcard, or a bracket pair whose inside goes to
// group. *pos ends after it; last is the last mark of the text.
LONG ReadRegExprGroup(const String& text, LONG* pos, LONG last, String& group) {
  const LONG start = *pos;
  LONG depth = 0;
  while (*pos <= last) {
    const UWORD c = text.GetChr((*pos)++);
    if (c == REGEXPR_MARK_OPEN) {
      ++depth;
    } else if (c == REGEXPR_MARK_CLOSE) {
      if (--depth < 0) return REGEXPR_ERROR_BRACKETS;
      if (depth == 0) {
        group = text.SubStr(start + 1, *pos - start - 2);
        return REGEXPR_OK;
      }
    } else if (c == REGEXPR_MARK_SEPARATOR && depth == 0) {
      return REGEXPR_ERROR_SEPARATOR;
    } else if (IsWildcardMark(c) && depth == 0) {
      group = text.SubStr(start, 1);
      return REGEXPR_OK;
    }
  }
  return REGEXPR_ERROR_BRACKETS;
}

LONG SkipWhiteSpace(const String& text, LONG pos) {
  while (pos < text.GetLength() && IsWhiteSpaceChar(text.GetChr(pos))) ++pos;
  return pos;
}

// Letters, or letters ended by one wildcard mark; anything else ends the
// name without being taken.
LONG ReadGroupName(const String& group, LONG* pos, String& name) {
  while (*pos < group.GetLength()) {
    const UWORD c = group.GetChr(*pos);
    if (IsBracketMark(c)) return REGEXPR_ERROR_NESTING;
    if (!IsWildcardMark(c) && !IsLetterChar(c)) return REGEXPR_OK;
    AppendChar(name, c);
    ++*pos;
    if (IsWildcardMark(c)) return REGEXPR_OK;
  }
  return REGEXPR_OK;
}

// Up to the first separator, after which the nested pattern begins.
// Characters other than letters count as parameters too: skipping them
// silently would hide them from the warning about parameters.
LONG ReadGroupParameters(const String& group, LONG pos, String& parameters, String& nested) {
  const LONG length = group.GetLength();
  while (pos < length) {
    const UWORD c = group.GetChr(pos++);
    if (IsBracketMark(c) || IsWildcardMark(c)) return REGEXPR_ERROR_NESTING;
    if (c == REGEXPR_MARK_SEPARATOR) {
      nested = group.SubStr(pos, length - pos);
      return REGEXPR_OK;
    }
    AppendChar(parameters, c);
  }
  return REGEXPR_OK;
}

Bool HasRegExprMark(const String& text) { return NextMark(text, 0) < text.GetLength(); }

const RegExprKeyword* FindKeyword(const String& name) {
  for (const RegExprKeyword& keyword : kKeywords)
    if (name.Compare(String(keyword.name), kKeywordCompareMode) == 0) return &keyword;
  return nullptr;
}

RegExprNode* CompileAtLevel(const String& pattern, LONG level);

// The nested pattern becomes the node's child; on failure the node is gone.
Bool AddNestedTree(RegExprNode*& node, const String& nested, const String& group, LONG level) {
  if (nested.GetLength() == 0) {
    PrintRegExprError(REGEXPR_ERROR_NEEDS_NESTED, group);
    DeleteObj(node);
    return FALSE;
  }
  RegExprNode* tree = CompileAtLevel(nested, level + 1);
  if (!tree) {
    DeleteObj(node);
    return FALSE;
  }
  AddRegExprChild(tree, node);
  return TRUE;
}

Bool BuildWildcardNode(const String& name, const String& parameters, const String& nested, const String& group,
                       RegExprNode*& node) {
  if (parameters.GetLength() > 0) PrintRegExprError(REGEXPR_WARNING_PARAMETERS, group);
  if (nested.GetLength() > 0) PrintRegExprError(REGEXPR_WARNING_NESTED, group);
  node = CreateRegExprNode(name.GetChr(0) == REGEXPR_MARK_ANYSTRING ? REGEXPR_NODE_ANYSTRING : REGEXPR_NODE_ANYCHAR);
  return node != nullptr;
}

// The node for the group; TRUE with a null node for a keyword that builds
// none. FALSE after an error, with nothing left allocated.
Bool BuildGroupNode(const String& group, LONG level, RegExprNode*& node) {
  node = nullptr;
  String name, parameters, nested;
  if (PrintRegExprError(SplitRegExprGroup(group, name, parameters, nested), group)) return FALSE;
  if (name.GetLength() == 0) {
    PrintRegExprError(REGEXPR_ERROR_EMPTY_NAME, group);
    return FALSE;
  }
  if (IsWildcardMark(name.GetChr(0))) return BuildWildcardNode(name, parameters, nested, group, node);
  const RegExprKeyword* keyword = FindKeyword(name);
  if (!keyword) {
    PrintRegExprError(REGEXPR_ERROR_UNKNOWN_NAME, group);
    return FALSE;
  }
  if (keyword->nodeClass == kNoNode) return TRUE;
  if (keyword->warnsAboutParameters && parameters.GetLength() > 0)
    PrintRegExprError(REGEXPR_WARNING_PARAMETERS, group);
  node = CreateRegExprNode(keyword->nodeClass);
  return node && AddNestedTree(node, nested, group, level);
}

// A sequence of the node (which may be null) and the tree of the rest; null
// on failure, with the node gone too.
RegExprNode* BuildSequence(RegExprNode* node, const String& rest, LONG level) {
  RegExprNode* sequence = CreateRegExprNode(REGEXPR_NODE_SEQUENCE);
  if (!sequence) {
    DeleteObj(node);
    return nullptr;
  }
  AddRegExprChild(node, sequence);
  RegExprNode* restTree = CompileAtLevel(rest, level + 1);
  if (!restTree) {
    DeleteObj(sequence);
    return nullptr;
  }
  AddRegExprChild(restTree, sequence);
  return sequence;
}

RegExprNode* BuildAtom(const String& text) {
  RegExprNode* atom = CreateRegExprNode(REGEXPR_NODE_ATOM);
  if (atom) atom->before = text;
  return atom;
}

RegExprNode* CompileAtLevel(const String& pattern, LONG level) {
  if (level >= REGEXPR_MAX_LEVELS) {
    PrintRegExprError(REGEXPR_ERROR_TOO_DEEP, pattern);
    return nullptr;
  }
  String prefix, group, between, rest, suffix;
  if (PrintRegExprError(SplitRegExprText(pattern, prefix, group, between, rest, suffix), pattern)) return nullptr;
  // Only a text without marks is an atom: an empty group is still a group.
  if (!HasRegExprMark(pattern)) return BuildAtom(prefix);
  RegExprNode* node = nullptr;
  if (!BuildGroupNode(group, level, node)) return nullptr;
  if (node) node->after = between;
  if (rest.GetLength() > 0) {
    node = BuildSequence(node, rest, level);
    if (!node) return nullptr;
  }
  if (node) {
    node->before = prefix;
    node->after = suffix;
  }
  return node;
}

}  // namespace

RegExprNode* CompileRegExpr(String pattern) { return CompileAtLevel(pattern, 0); }

LONG SplitRegExprText(String text, String& prefix, String& group, String& between, String& rest, String& suffix) {
  prefix = group = between = rest = suffix = String();
  const LONG length = text.GetLength();
  const LONG first = NextMark(text, 0);
  prefix = text.SubStr(0, first);
  if (first == length) return REGEXPR_OK;
  const LONG last = LastMark(text);
  suffix = text.SubStr(last + 1, length - last - 1);
  LONG pos = first;
  const LONG code = ReadRegExprGroup(text, &pos, last, group);
  if (code != REGEXPR_OK) return code;
  // Past the last mark nothing is left for between and rest.
  const LONG next = NextMark(text, pos);
  if (next > last) return REGEXPR_OK;
  between = text.SubStr(pos, next - pos);
  rest = text.SubStr(next, last + 1 - next);
  return REGEXPR_OK;
}

LONG SplitRegExprGroup(String group, String& name, String& parameters, String& nested) {
  name = parameters = nested = String();
  const LONG length = group.GetLength();
  if (length == 0) return REGEXPR_OK;
  LONG pos = SkipWhiteSpace(group, 0);
  if (pos >= length) return REGEXPR_ERROR_MISSING_NAME;
  const LONG code = ReadGroupName(group, &pos, name);
  if (code != REGEXPR_OK) return code;
  pos = SkipWhiteSpace(group, pos);
  if (pos >= length) return REGEXPR_OK;
  return ReadGroupParameters(group, pos, parameters, nested);
}
