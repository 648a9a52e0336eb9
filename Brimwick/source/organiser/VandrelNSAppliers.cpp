/*
 * Implements four appliers that a walk drives through ShouldApply, ShouldDescend and Apply for
 * each object. Each Apply skips null and returns FALSE to report a failure. The matching appliers
 * evaluate their name expression through Match first. The selection applier also keeps the path of
 * objects leading to the current one, so that parents unfolded for one match are not unfolded
 * again for the next.
 */
#include "VandrelNSAppliers.h"

#include "../foundation/NameExpressionMatch.h"
#include "../foundation/UnicodeStrings.h"
#include "../foundation/WalkPath.h"
#include "BaseClasses/ScopedOwner.h"
#include "BrimwickIds.h"
#include "LayerList.h"
#include "NameList.h"

namespace {

// Every object is acted on and descended into.
Bool IsObject(BaseObject* op) { return op != nullptr; }

// FALSE when op's names or the expression could not be evaluated.
Bool Match(CInheritedNameMatch& match, Bool ownOnly, BaseObject* op, Bool* matches) {
  // The evaluator clears ok on failure; it starts TRUE so that a successful evaluation passes.
  LONG ok = TRUE;
  *matches = match.Matches(op, ownOnly, &ok);
  return ok;
}

LONG Toggled(LONG mode) {
  if (mode == MODE_ON) return MODE_OFF;
  if (mode == MODE_OFF) return MODE_ON;
  // MODE_UNDEF and any other mode stay as they are.
  return mode;
}

}  // namespace

CVandrelNSGenLayerApplier::CVandrelNSGenLayerApplier(BaseDocument*) {}

Bool CVandrelNSGenLayerApplier::AddLayerFor(CLayerList* layers, const String& name) {
  const String quoted = AddQuotes(name);
  // The quoted name serves as both the key and the expression. When the index cannot be used, the
  // layer list is searched by expression instead.
  if (simpleLayers_.IsUsable() ? simpleLayers_.Find(quoted) : FindLayerByExpression(layers, quoted, TRUE)) return TRUE;
  CLayerNode* layer = NewObj<CLayerNode>();
  if (!layer) return FALSE;
  layer->simple = TRUE;
  layer->expression = quoted;
  layer->name = name;
  layers->layers.Append(layer);
  // The index keeps the expression's address, so later objects with the same name find this layer.
  simpleLayers_.Add(&layer->expression, layer);
  return TRUE;
}

// Withdrawn names count as well: a layer stands for the name itself.
Bool CVandrelNSGenLayerApplier::Apply(BaseObject* op) {
  if (!op) return TRUE;
  CLayerList* layers = GetLayerList();
  if (!layers) return FALSE;
  // The index is filled with the layers already present only once, on the first object.
  if (!indexed_) {
    for (CLayerNode* layer : layers->layers)
      if (layer->simple) simpleLayers_.Add(&layer->expression, layer);
    indexed_ = TRUE;
  }
  OwnedObj<CNameList> names(NewObj<CNameList>());
  // A failed read or allocation stops the walk.
  if (!names || !names->ReadFromObject(op, TRUE)) return FALSE;
  for (const CNameListNode* name : *names.Get())
    if (!AddLayerFor(layers, name->name)) return FALSE;
  return TRUE;
}

Bool CVandrelNSGenLayerApplier::ShouldApply(BaseObject* op) { return IsObject(op); }
Bool CVandrelNSGenLayerApplier::ShouldDescend(BaseObject* op) { return IsObject(op); }

CVandrelNSProtectionApplier::CVandrelNSProtectionApplier(BaseDocument*, ParseNode* expression, Bool protect)
    : match_(expression), protect_(protect) {}

Bool CVandrelNSProtectionApplier::Apply(BaseObject* op) {
  if (!op) return TRUE;
  Bool matches = FALSE;
  if (!Match(match_, FALSE, op, &matches)) return FALSE;
  if (!matches) return TRUE;
  // An existing tag counts as success; only a failed MakeTag returns FALSE.
  if (protect_) return FindTag(op, Tprotection) || op->MakeTag(Tprotection);
  while (FindTag(op, Tprotection)) op->KillTag(Tprotection, 0);
  return TRUE;
}

Bool CVandrelNSProtectionApplier::ShouldApply(BaseObject* op) { return IsObject(op); }
Bool CVandrelNSProtectionApplier::ShouldDescend(BaseObject* op) { return IsObject(op); }

CVandrelNSSelectionApplier::CVandrelNSSelectionApplier(BaseDocument* doc, ParseNode* expression,
                                                       const NSSelectionRequest& request)
    : doc_(doc), match_(expression), request_(request) {}

// Every object goes on the path, so that the next one finds its parent there.
Bool CVandrelNSSelectionApplier::Apply(BaseObject* op) {
  if (!op) return TRUE;
  // After one failure the path stays unusable for the rest of the walk, and UnfoldParents unfolds
  // every parent again.
  if (pathUsable_ && !Reach(op)) pathUsable_ = FALSE;
  Bool matches = FALSE;
  if (!Match(match_, request_.walk.ownOnly, op, &matches)) return FALSE;
  if (!matches) return TRUE;
  const NSSelectionMode mode = request_.mode;
  if (mode == NS_SELECT_AND_UNFOLD || mode == NS_SELECT_ONLY)
    doc_->SetActiveObject(op, request_.select ? SELECTION_ADD : SELECTION_SUB);
  if (mode == NS_SELECT_AND_UNFOLD || mode == NS_UNFOLD_ONLY) UnfoldParents(op);
  return TRUE;
}

Bool CVandrelNSSelectionApplier::Reach(BaseObject* op) {
  const LONG keep = LevelsToKeep(path_, op);
  path_.Truncate(keep);
  // unfoldedLevels_ cannot exceed the levels kept: with 3 unfolded and 2 kept, it becomes 2.
  if (unfoldedLevels_ > keep) unfoldedLevels_ = keep;
  if (!CollectMissingLevels(path_, keep, op, missing_)) return FALSE;
  for (LONG i = missing_.GetCount() - 1; i >= 0; --i)
    if (!path_.Append(PathLevel{missing_[i]})) return FALSE;
  return TRUE;
}

// Unfolding sets a bit, so a parent unfolded once needs nothing more. Without
// memory for the path every parent is unfolded again.
void CVandrelNSSelectionApplier::UnfoldParents(BaseObject* op) {
  if (!pathUsable_) return ExpandParents(op, request_.walk.respectBlocking);
  // The last level is op itself. With path A, B, op and nothing unfolded, parents is 2, so B and
  // then A are unfolded and unfoldedLevels_ becomes 2. A later sibling whose path keeps A and B
  // then unfolds nothing.
  const LONG parents = path_.GetCount() - 1;
  for (LONG level = parents - 1; level >= unfoldedLevels_; --level)
    ExpandParent(path_[level].object, request_.walk.respectBlocking);
  unfoldedLevels_ = parents;
}

Bool CVandrelNSSelectionApplier::ShouldApply(BaseObject* op) { return IsObject(op); }
Bool CVandrelNSSelectionApplier::ShouldDescend(BaseObject* op) { return IsObject(op); }

CVandrelNSVisibilityApplier::CVandrelNSVisibilityApplier(BaseDocument* doc, ParseNode* expression,
                                                         const NSVisibilityRequest& request)
    : doc_(doc), match_(expression), request_(request) {}

Bool CVandrelNSVisibilityApplier::NewModes(BaseObject* op, Bool matches, LONG* editorMode, LONG* renderMode) const {
  switch (request_.mode) {
    case NS_VISIBILITY_SHOW:
    case NS_VISIBILITY_HIDE: {
      // Non-matching objects are left alone unless affectOthers is set; with it, hiding shows them
      // and showing hides them.
      if (!matches && !request_.affectOthers) return FALSE;
      const Bool hideMatching = request_.mode == NS_VISIBILITY_HIDE;
      const Bool hide = matches ? hideMatching : !hideMatching;
      *editorMode = *renderMode = hide ? MODE_OFF : MODE_ON;
      return TRUE;
    }
    // Undefine and toggle act on matching objects only.
    case NS_VISIBILITY_UNDEFINED: *editorMode = *renderMode = MODE_UNDEF; return matches;
    case NS_VISIBILITY_TOGGLE:
      *editorMode = Toggled(op->GetMode(OBJECT_MODE_EDITOR));
      *renderMode = Toggled(op->GetMode(OBJECT_MODE_RENDER));
      return matches;
    default: return FALSE;
  }
}

Bool CVandrelNSVisibilityApplier::Apply(BaseObject* op) {
  if (!op) return TRUE;
  Bool matches = FALSE;
  if (!Match(match_, request_.walk.ownOnly, op, &matches)) return FALSE;
  LONG editorMode = MODE_UNDEF, renderMode = MODE_UNDEF;
  if (!NewModes(op, matches, &editorMode, &renderMode)) return TRUE;
  // The undo entry comes before either SetMode, because undo needs the state before the change;
  // without doc none is recorded.
  if (doc_) doc_->AddUndo(UNDO_CHANGE_SMALL, op);
  if (request_.render) op->SetMode(OBJECT_MODE_RENDER, renderMode);
  if (request_.editor) op->SetMode(OBJECT_MODE_EDITOR, editorMode);
  return TRUE;
}

Bool CVandrelNSVisibilityApplier::IsOpen(BaseObject* op) const {
  if (!op) return FALSE;
  // Without respectBlocking every object is open. With it, a BlockVisibilityTag closes the object
  // and stops the walk from descending into it.
  return !request_.walk.respectBlocking || !FindTag(op, ID_BLOCKVISIBILITYTAG);
}

Bool CVandrelNSVisibilityApplier::ShouldApply(BaseObject* op) { return IsOpen(op); }
Bool CVandrelNSVisibilityApplier::ShouldDescend(BaseObject* op) { return IsOpen(op); }
