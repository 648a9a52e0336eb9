#ifndef BRIMWICK_REGEXPR_COMPILER_H
#define BRIMWICK_REGEXPR_COMPILER_H

#include "RegExprErrors.h"
#include "RegExprNode.h"

// Pattern syntax is carried by the REGEXPR_MARK_* characters (see
// DecodeEscapes); every other character is literal text.

// How many groups and wildcards, nested or one after another, a pattern may
// chain: each one costs the compiler, Dump and the tree one more level.
constexpr LONG REGEXPR_MAX_LEVELS = 256;

// The tree of the pattern, owned by the caller; null after a message box,
// or silently for a lone group whose keyword builds no node.
RegExprNode* CompileRegExpr(const String& pattern);

// Cuts text around its first wildcard or outermost group: prefix before it,
// group (the wildcard, or the inside of the brackets), between up to the
// next mark, rest from that mark to the last mark, suffix after the last
// mark. REGEXPR_OK, REGEXPR_ERROR_BRACKETS or REGEXPR_ERROR_SEPARATOR.
LONG SplitRegExprText(const String& text, String& prefix, String& group, String& between, String& rest,
                      String& suffix);
// Cuts a group into its name, its parameters and the nested pattern after
// its first separator. REGEXPR_OK, REGEXPR_ERROR_NESTING or
// REGEXPR_ERROR_MISSING_NAME.
LONG SplitRegExprGroup(const String& group, String& name, String& parameters, String& nested);

#endif
