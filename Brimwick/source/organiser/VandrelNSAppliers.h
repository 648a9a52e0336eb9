#ifndef BRIMWICK_VANDREL_NS_APPLIERS_H
#define BRIMWICK_VANDREL_NS_APPLIERS_H

#include "../foundation/ParseNode.h"
#include "../foundation/VandrelApplier.h"
#include "NamedStructureRequests.h"

// Appliers over the structure names of the visited objects. The matching
// ones read expression (a tree of ParseNodeNSIds that stays the caller's)
// and fail on an object whose names or expression could not be evaluated,
// which the evaluator has already reported on the console. None of them
// shows anything itself.

// Adds to the global layer list a simple layer for every structure name of
// the visited objects that has none yet.
class CVandrelNSGenLayerApplier : public CVandrelApplier {
 public:
  explicit CVandrelNSGenLayerApplier(BaseDocument* doc);

  Bool Apply(BaseObject* op) override;
  Bool ShouldApply(BaseObject* op) override;
  Bool ShouldDescend(BaseObject* op) override;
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
  ParseNode* expression_;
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
  BaseDocument* doc_;
  ParseNode* expression_;
  NSSelectionRequest request_;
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
  ParseNode* expression_;
  NSVisibilityRequest request_;
};

#endif
