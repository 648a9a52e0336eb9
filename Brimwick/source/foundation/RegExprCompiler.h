#ifndef BRIMWICK_REGEXPR_COMPILER_H
#define BRIMWICK_REGEXPR_COMPILER_H

#include "RegExprErrors.h"
#include "RegExprNode.h"

// The pattern compiler. Pattern syntax is carried by the REGEXPR_MARK_*
// characters that DecodeEscapes makes of ? * [ | ], written so here; every
// other character is literal text.
//
//   pattern := text | text item text { item text }
//   item    := "?" | "*" | "[" group "]"
//   group   := name [ parameters ] [ "|" pattern ]
//   name    := "?" | "*" | a keyword of the table in RegExprCompiler.cpp
//
// The first item becomes a node: a wildcard, or the keyword's node with the
// group's pattern as its child (some keywords are read and build none). When
// more items follow, a sequence node holds it and the tree of the rest. The
// text before the first item and after the last is kept in before and after
// of the node on top.
//
// Stack: the brackets are paired in one pass with an explicit stack, before
// anything else; then the compiler recurses once per group it goes into and
// once per item after the first, each level working on its own range of the
// one pattern text, never on a copy.
//
// Limits: REGEXPR_MAX_LEVELS levels, so hostile patterns stay off the stack's
// limit; a message shows at most REGEXPR_CONTEXT_LENGTH characters of context.

// How many groups and wildcards, nested or one after another, a pattern may
// chain: each one costs the compiler, Dump and the tree one more level.
constexpr LONG REGEXPR_MAX_LEVELS = 256;

// The tree of the pattern, owned by the caller; null after a message box
// (also without memory), or silently for a lone group whose keyword builds
// no node.
RegExprNode* CompileRegExpr(const String& pattern);

// Cuts text around its first wildcard or outermost group: prefix before it,
// group (the wildcard, or the inside of the brackets), between up to the
// next mark, rest from that mark to the last mark, suffix after the last
// mark. REGEXPR_OK, REGEXPR_ERROR_BRACKETS or REGEXPR_ERROR_SEPARATOR;
// REGEXPR_ERROR_NO_MEMORY, with every part empty, without memory.
LONG SplitRegExprText(const String& text, String& prefix, String& group, String& between, String& rest, String& suffix);
// Cuts a group into its name, its parameters and the nested pattern after
// its first separator. REGEXPR_OK, REGEXPR_ERROR_NESTING or
// REGEXPR_ERROR_MISSING_NAME.
LONG SplitRegExprGroup(const String& group, String& name, String& parameters, String& nested);

#endif
