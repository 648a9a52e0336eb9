#include "VandrelNSAppliers.h"

#include "../foundation/NameExpressionMatch.h"
#include "../foundation/UnicodeStrings.h"
#include "BaseClasses/ScopedOwner.h"
#include "BrimwickIds.h"
#include "LayerList.h"
#include "NameList.h"

namespace {

// Every object is acted on and descended into.
Bool IsObject(BaseObject* op) { return op != nullptr; }

// FALSE when op's names or the expression could not be evaluated.
Bool Match(ParseNode* expression, Bool ownOnly, BaseObject* op, Bool* matches) {
  LONG ok = TRUE;
  *matches = ObjectMatchesExpression(expression, &ok, ownOnly, op, nullptr);
  return ok;
}

LONG Toggled(LONG mode) {
  if (mode == MODE_ON) return MODE_OFF;
  if (mode == MODE_OFF) return MODE_ON;
  return mode;
}

// A simple layer for name unless one with its expression exists; FALSE
// without memory.
Bool AddLayerFor(CLayerList* layers, const String& name) {
  const String quoted = AddQuotes(name);
  if (FindLayerByExpression(layers, quoted, TRUE)) return TRUE;
  CLayerNode* layer = NewObj<CLayerNode>();
  if (!layer) return FALSE;
  layer->simple = TRUE;
  layer->expression = quoted;
  layer->name = name;
  layers->layers.Append(layer);
  return TRUE;
}

Bool AddLayersFor(CLayerList* layers, const CNameList* names) {
  for (const CNameListNode* name : *names)
    if (!AddLayerFor(layers, name->name)) return FALSE;
  return TRUE;
}

}  // namespace

CVandrelNSGenLayerApplier::CVandrelNSGenLayerApplier(BaseDocument*) {}

// Withdrawn names count as well: a layer stands for the name itself.
Bool CVandrelNSGenLayerApplier::Apply(BaseObject* op) {
  if (!op) return TRUE;
  CLayerList* layers = GetLayerList();
  if (!layers) return FALSE;
  OwnedObj<CNameList> names(NewObj<CNameList>());
  return names && names->ReadFromObject(op, TRUE) && AddLayersFor(layers, names.Get());
}

Bool CVandrelNSGenLayerApplier::ShouldApply(BaseObject* op) { return IsObject(op); }
Bool CVandrelNSGenLayerApplier::ShouldDescend(BaseObject* op) { return IsObject(op); }

CVandrelNSProtectionApplier::CVandrelNSProtectionApplier(BaseDocument*, ParseNode* expression, Bool protect)
    : expression_(expression), protect_(protect) {}

Bool CVandrelNSProtectionApplier::Apply(BaseObject* op) {
  if (!op) return TRUE;
  Bool matches = FALSE;
  if (!Match(expression_, FALSE, op, &matches)) return FALSE;
  if (!matches) return TRUE;
  if (protect_) return FindTag(op, Tprotection) || op->MakeTag(Tprotection);
  while (FindTag(op, Tprotection)) op->KillTag(Tprotection, 0);
  return TRUE;
}

Bool CVandrelNSProtectionApplier::ShouldApply(BaseObject* op) { return IsObject(op); }
Bool CVandrelNSProtectionApplier::ShouldDescend(BaseObject* op) { return IsObject(op); }

CVandrelNSSelectionApplier::CVandrelNSSelectionApplier(BaseDocument* doc, ParseNode* expression,
                                                       const NSSelectionRequest& request)
    : doc_(doc), expression_(expression), request_(request) {}

Bool CVandrelNSSelectionApplier::Apply(BaseObject* op) {
  if (!op) return TRUE;
  Bool matches = FALSE;
  if (!Match(expression_, request_.walk.ownOnly, op, &matches)) return FALSE;
  if (!matches) return TRUE;
  const NSSelectionMode mode = request_.mode;
  if (mode == NS_SELECT_AND_UNFOLD || mode == NS_SELECT_ONLY)
    doc_->SetActiveObject(op, request_.select ? SELECTION_ADD : SELECTION_SUB);
  if (mode == NS_SELECT_AND_UNFOLD || mode == NS_UNFOLD_ONLY) ExpandParents(op, request_.walk.respectBlocking);
  return TRUE;
}

Bool CVandrelNSSelectionApplier::ShouldApply(BaseObject* op) { return IsObject(op); }
Bool CVandrelNSSelectionApplier::ShouldDescend(BaseObject* op) { return IsObject(op); }

CVandrelNSVisibilityApplier::CVandrelNSVisibilityApplier(BaseDocument* doc, ParseNode* expression,
                                                         const NSVisibilityRequest& request)
    : doc_(doc), expression_(expression), request_(request) {}

Bool CVandrelNSVisibilityApplier::NewModes(BaseObject* op, Bool matches, LONG* editorMode, LONG* renderMode) const {
  switch (request_.mode) {
    case NS_VISIBILITY_SHOW:
    case NS_VISIBILITY_HIDE: {
      if (!matches && !request_.affectOthers) return FALSE;
      const Bool hideMatching = request_.mode == NS_VISIBILITY_HIDE;
      const Bool hide = matches ? hideMatching : !hideMatching;
      *editorMode = *renderMode = hide ? MODE_OFF : MODE_ON;
      return TRUE;
    }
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
  if (!Match(expression_, request_.walk.ownOnly, op, &matches)) return FALSE;
  LONG editorMode = MODE_UNDEF, renderMode = MODE_UNDEF;
  if (!NewModes(op, matches, &editorMode, &renderMode)) return TRUE;
  if (doc_) doc_->AddUndo(UNDO_CHANGE_SMALL, op);
  if (request_.render) op->SetMode(OBJECT_MODE_RENDER, renderMode);
  if (request_.editor) op->SetMode(OBJECT_MODE_EDITOR, editorMode);
  return TRUE;
}

Bool CVandrelNSVisibilityApplier::IsOpen(BaseObject* op) const {
  if (!op) return FALSE;
  return !request_.walk.respectBlocking || !FindTag(op, ID_BLOCKVISIBILITYTAG);
}

Bool CVandrelNSVisibilityApplier::ShouldApply(BaseObject* op) { return IsOpen(op); }
Bool CVandrelNSVisibilityApplier::ShouldDescend(BaseObject* op) { return IsOpen(op); }
