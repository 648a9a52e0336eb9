#ifndef BRIMWICK_VANDREL_NS_APPLIERS_H
#define BRIMWICK_VANDREL_NS_APPLIERS_H

#include "../foundation/GrowingArray.h"
#include "../foundation/NameExpressionMatch.h"
#include "../foundation/ParseNode.h"
#include "../foundation/TextIndex.h"
#include "../foundation/VandrelApplier.h"
#include "NamedStructureRequests.h"

// Appliers over the structure names of the visited objects. The matching
// ones read expression (a tree of ParseNodeNSIds that stays the caller's)
// and fail on an object whose names or expression could not be evaluated,
// which the evaluator has already reported on the console. None of them
// shows anything itself.

class CLayerList;
class CLayerNode;

// Adds to the global layer list a simple layer for every structure name of
// the visited objects that has none yet.
class CVandrelNSGenLayerApplier : public CVandrelApplier {
 public:
  explicit CVandrelNSGenLayerApplier(BaseDocument* doc);

  Bool Apply(BaseObject* op) override;
  Bool ShouldApply(BaseObject* op) override;
  Bool ShouldDescend(BaseObject* op) override;

 private:
  // A simple layer for name unless one with its expression exists; FALSE
  // without memory.
  Bool AddLayerFor(CLayerList* layers, const String& name);

  // The simple layers by expression, those there before the walk and those
  // it adds; made on the first object.
  TextIndexOf<CLayerNode> simpleLayers_;
  Bool indexed_ = FALSE;
};

// Gives the matching objects one protection tag, or takes all of them away.
// Records no undo: the caller brackets the walk.
class CVandrelNSProtectionApplier : public CVandrelApplier {
 public:
  CVandrelNSProtectionApplier(BaseDocument* doc, ParseNode* expression, Bool protect);

  // FALSE also when a needed protection tag cannot be made.
  Bool Apply(BaseObject* op) override;
  Bool ShouldApply(BaseObject* op) override;
  Bool ShouldDescend(BaseObject* op) override;

 private:
  CInheritedNameMatch match_;
  LONG protect_;
};

// Adds the matching objects to doc's selection or removes them from it, and
// shows their parents unfolded; records no undo. The request's scope and
// keepSelection are its caller's.
class CVandrelNSSelectionApplier : public CVandrelApplier {
 public:
  CVandrelNSSelectionApplier(BaseDocument* doc, ParseNode* expression, const NSSelectionRequest& request);

  Bool Apply(BaseObject* op) override;
  Bool ShouldApply(BaseObject* op) override;
  Bool ShouldDescend(BaseObject* op) override;

 private:
  struct PathLevel {
    BaseObject* object;
  };
  // Makes op the last level of the walk's path; FALSE without memory.
  Bool Reach(BaseObject* op);
  // Unfolds op's parents, on the path above op (its last level), up to
  // those this walk has unfolded already.
  void UnfoldParents(BaseObject* op);

  BaseDocument* doc_;
  CInheritedNameMatch match_;
  NSSelectionRequest request_;
  GrowingArray<PathLevel> path_;
  GrowingArray<BaseObject*> missing_;
  Bool pathUsable_ = TRUE;
  // The first levels of the path whose objects are unfolded.
  LONG unfoldedLevels_ = 0;
};

// Sets the editor and render visibility of the matching objects, and with
// affectOthers shows the others when hiding and hides them when showing.
// Each changed object is recorded in doc's open undo step first, also when
// neither mode is written. The request's scope is its caller's.
class CVandrelNSVisibilityApplier : public CVandrelApplier {
 public:
  CVandrelNSVisibilityApplier(BaseDocument* doc, ParseNode* expression, const NSVisibilityRequest& request);

  Bool Apply(BaseObject* op) override;
  Bool ShouldApply(BaseObject* op) override;
  Bool ShouldDescend(BaseObject* op) override;

 private:
  Bool IsOpen(BaseObject* op) const;
  // Whether op changes, and the modes it gets.
  Bool NewModes(BaseObject* op, Bool matches, LONG* editorMode, LONG* renderMode) const;

  BaseDocument* doc_;
  CInheritedNameMatch match_;
  NSVisibilityRequest request_;
};

#endif
