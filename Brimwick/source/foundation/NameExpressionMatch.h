#ifndef BRIMWICK_NAME_EXPRESSION_MATCH_H
#define BRIMWICK_NAME_EXPRESSION_MATCH_H

#include "ParseNode.h"

// Matching of a parsed name expression against the structure names of an
// object. The flags live in the ParseNodeNSIds of the tree; nodes of another
// class carry none and read as not fulfilled. None of these takes ownership
// of the tree.

void SetAllFulfilled(ParseNode* tree, Bool value);
// On every Name node whose contents equal name.
void SetFulfilledByName(ParseNode* tree, const String& name, Bool value);
// Marks the names of one name-list text: fulfilled, or not when written with
// "!" in front. FALSE, after console lines, when the text has errors; the
// names that could be read are marked all the same.
Bool MarkNames(ParseNode* tree, String names);
// The name lists of op's NamedStructureTags and, unless ownOnly, first those
// of its parents up to and including stopAt (null: to the top), outermost
// first. FALSE when any list had errors, and, after a console line, without
// memory for a long chain of parents.
Bool MarkNamesFromTags(ParseNode* tree, Bool ownOnly, BaseObject* op, BaseObject* stopAt);
// The expression's value by the flags; *valid FALSE, after console lines,
// when an operator cannot be evaluated.
Bool Evaluate(ParseNode* tree, LONG* valid);
// Whether op's structure names fulfil expr; *ok FALSE when a name list or
// the expression had errors, which the console then names with op's path.
Bool ObjectMatchesExpression(ParseNode* expr, LONG* ok, Bool ownOnly, BaseObject* op, BaseObject* stopAt);

// Matches one tree against object after object of a walk, as
// ObjectMatchesExpression with no stop object does, with the same result,
// marks and console lines. For the names an object inherits, the marks of
// its parents are kept from one object to the next, so an object costs its
// own names, not its whole chain of parents. Below a faulty name list, and once
// memory ran out, an object is matched by ObjectMatchesExpression itself.
// Does not own the tree.
class CInheritedNameMatch {
 public:
  explicit CInheritedNameMatch(ParseNode* expr);
  ~CInheritedNameMatch();
  CInheritedNameMatch(const CInheritedNameMatch&) = delete;
  CInheritedNameMatch& operator=(const CInheritedNameMatch&) = delete;

  Bool Matches(BaseObject* op, Bool ownOnly, LONG* ok);

 private:
  class Path;
  ParseNode* expr_;
  Path* path_ = nullptr;
};

#endif
