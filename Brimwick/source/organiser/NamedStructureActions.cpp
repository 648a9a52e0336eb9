#include "NamedStructureActions.h"

#include "../foundation/Parser.h"
#include "ActiveObjects.h"
#include "BaseClasses/SceneHelpers.h"
#include "BaseClasses/ScopedOwner.h"
#include "NameList.h"
#include "VandrelNSAppliers.h"

namespace {

void Show(LONG message) { MessageDialog(GeLoadString(message)); }

template <typename Change>
void ForEachObject(BaseDocument* doc, Change change) {
  for (BaseObject* op = doc->GetFirstObject(); op; op = GetNextInBranch(op, nullptr, TRUE))
    if (op->IsInstanceOf(Obase)) change(op);
}

using OwnedNameList = OwnedObj<CNameList>;

// A new empty list; null after its message box.
OwnedNameList NewNameList() {
  OwnedNameList names(NewObj<CNameList>());
  if (!names) Show(IDS_NS_NAMELIST_NO_MEMORY);
  return names;
}

// The names of a name-list text; null after a message box.
OwnedNameList ParseNames(const String& text) {
  OwnedNameList names = NewNameList();
  if (names && !names->ReadFromString(text, TRUE, nullptr)) {
    Show(IDS_NS_NAMELIST_SYNTAX);
    names.Reset();
  }
  return names;
}

// op's names; null after a message box. A partly read list is dropped:
// writing it back would lose the names that could not be read.
OwnedNameList ReadNames(BaseObject* op) {
  OwnedNameList names = NewNameList();
  if (names && !names->ReadFromObject(op, TRUE)) {
    Show(IDS_NS_NAMES_NOT_READ);
    names.Reset();
  }
  return names;
}

void WriteNames(const OwnedNameList& names, BaseObject* op, Bool useFirstTag) {
  if (!names->WriteToObject(op, useFirstTag)) Show(IDS_NS_NAMES_NOT_WRITTEN);
}

// Runs change (op) on each active object inside one undo step.
template <typename Change>
void ChangeEach(BaseDocument* doc, const CActiveObjects& active, Change change) {
  doc->StartUndo();
  active.ForEach(change);
  doc->EndUndo();
  EventAdd(EVENT_NONE);
}

// Runs add (active) when there are active objects; TRUE without any, FALSE
// when they cannot be taken.
template <typename Add>
Bool WithActiveObjects(BaseDocument* doc, Add add) {
  const CActiveObjects active(doc);
  if (!active.IsTaken()) return FALSE;
  return active.GetCount() == 0 || add(active);
}

void MergeNamesInto(BaseDocument* doc, BaseObject* op, const CNameList* parsed, Bool useFirstTag) {
  doc->AddUndo(UNDO_CHANGE_SMALL, op);
  const OwnedNameList names = ReadNames(op);
  if (!names) return;
  if (names->MergeFrom(parsed))
    WriteNames(names, op, useFirstTag);
  else
    Show(IDS_NS_NAMES_NOT_MERGED);
}

// Gives op name with the "!" of negated, unless it holds it so already.
void SetName(BaseDocument* doc, BaseObject* op, const String& name, Bool negated, Bool useFirstTag) {
  const OwnedNameList names = ReadNames(op);
  if (!names) return;
  LONG state = 0;
  CNameListNode* entry = names->FindEntry(name, &state);
  Bool changed = FALSE;
  if (!entry) {
    changed = names->ReadFromString(negated ? String("!") + name : name, FALSE, nullptr);
    if (!changed) Show(IDS_NS_NAMES_NOT_READ);
  } else if (!entry->negated != !negated) {
    entry->negated = negated;
    changed = TRUE;
  }
  if (changed) {
    doc->AddUndo(UNDO_CHANGE_SMALL, op);
    WriteNames(names, op, useFirstTag);
  }
}

Bool SetNameOnActiveObjects(const String& name, Bool negated, Bool useFirstTag) {
  BaseDocument* doc = GetActiveDocument();
  if (!doc) return FALSE;
  return WithActiveObjects(doc, [&](const CActiveObjects& active) {
    ChangeEach(doc, active, [&](BaseObject* op) { SetName(doc, op, name, negated, useFirstTag); });
    return TRUE;
  });
}

Bool AddNames(BaseDocument* doc, const CActiveObjects& active, const String& text, Bool useFirstTag) {
  if (!text.GetLength()) return FALSE;
  const OwnedNameList parsed = ParseNames(text);
  if (!parsed) return FALSE;
  ChangeEach(doc, active, [&](BaseObject* op) { MergeNamesInto(doc, op, parsed.Get(), useFirstTag); });
  return TRUE;
}

// The tree of a non-empty expression; null, after a message box for a parse
// error, when there is none.
OwnedParseTree ParseTree(const String& expression) {
  OwnedParseTree tree;
  if (expression.GetLength()) ParseOrShowError(expression, PARSENODE_CLASS_NSID, &tree);
  return tree;
}

void Walk(CVandrelApplier&& applier, BaseObject* root, LONG failedMessage) {
  applier.SetStopOnFailure(TRUE);
  if (!applier.ApplyToBranch(root)) Show(failedMessage);
}

// A new applier from make over every object (active null) or over the
// branch of each active object; each failed walk shows failedMessage.
template <typename Make>
void WalkAppliers(const CActiveObjects* active, LONG failedMessage, Make make) {
  if (!active) {
    Walk(make(), nullptr, failedMessage);
    return;
  }
  active->ForEach([&](BaseObject* op) { Walk(make(), op, failedMessage); });
}

// Runs begin, the walks and end over every object or the active objects'
// branches; FALSE when the active objects cannot be taken, TRUE and nothing
// run without any.
template <typename Begin, typename Make, typename End>
Bool WalkExpression(BaseDocument* doc, NSScope scope, LONG failedMessage, Begin begin, Make make, End end) {
  auto walk = [&](const CActiveObjects* active) {
    begin();
    WalkAppliers(active, failedMessage, make);
    end();
    EventAdd(EVENT_NONE);
    return TRUE;
  };
  if (scope == NSScope::WholeDocument) return walk(nullptr);
  return WithActiveObjects(doc, [&](const CActiveObjects& active) { return walk(&active); });
}

}  // namespace

Bool AddNamesToActiveObjects(String text, Bool useFirstTag) {
  BaseDocument* doc = GetActiveDocument();
  if (!doc) return FALSE;
  return WithActiveObjects(doc, [&](const CActiveObjects& active) { return AddNames(doc, active, text, useFirstTag); });
}

Bool RemoveNamesFromAllObjects(String text) {
  BaseDocument* doc = GetActiveDocument();
  if (!doc || !text.GetLength()) return FALSE;
  const OwnedNameList parsed = ParseNames(text);
  if (!parsed) return FALSE;
  doc->StartUndo();
  ForEachObject(doc, [&](BaseObject* op) {
    const OwnedNameList names = ReadNames(op);
    if (!names) return;
    doc->AddUndo(UNDO_CHANGE_SMALL, op);
    names->RemoveNames(parsed.Get());
    WriteNames(names, op, TRUE);
  });
  doc->EndUndo();
  EventAdd(EVENT_NONE);
  return TRUE;
}

Bool RemoveNameFromAllObjects(String name) {
  BaseDocument* doc = GetActiveDocument();
  if (!doc) return FALSE;
  doc->StartUndo();
  ForEachObject(doc, [&](BaseObject* op) {
    const OwnedNameList names = ReadNames(op);
    if (!names) return;
    LONG state = 0;
    if (CNameListNode* entry = names->FindEntry(name, &state)) {
      doc->AddUndo(UNDO_CHANGE_SMALL, op);
      names->RemoveAndDelete(entry);
      WriteNames(names, op, TRUE);
    }
  });
  doc->EndUndo();
  EventAdd(EVENT_NONE);
  return TRUE;
}

Bool AddNameToActiveObjects(String name, Bool useFirstTag) { return SetNameOnActiveObjects(name, FALSE, useFirstTag); }

Bool ExcludeNameFromActiveObjects(String name) { return SetNameOnActiveObjects(name, TRUE, TRUE); }

Bool SetVisibilityByExpression(String expression, const NSVisibilityRequest& request) {
  BaseDocument* doc = GetActiveDocument();
  if (!doc) return FALSE;
  const OwnedParseTree tree = ParseTree(expression);
  if (!tree) return FALSE;
  return WalkExpression(
      doc, request.walk.scope, IDS_NS_VISIBILITY_FAILED, [&] { doc->StartUndo(); },
      [&] { return CVandrelNSVisibilityApplier(doc, tree.Get(), request); }, [&] { doc->EndUndo(); });
}

Bool SelectByExpression(String expression, const NSSelectionRequest& request) {
  BaseDocument* doc = GetActiveDocument();
  if (!doc) return FALSE;
  const OwnedParseTree tree = ParseTree(expression);
  if (!tree) return FALSE;
  // The roots are taken before the selection is cleared: clearing first
  // would leave the walk over the active objects' branches nothing to walk.
  return WalkExpression(
      doc, request.walk.scope, IDS_NS_SELECTION_FAILED,
      [&] {
        if (!request.keepSelection) doc->SetActiveObject(nullptr, SELECTION_NEW);
      },
      [&] { return CVandrelNSSelectionApplier(doc, tree.Get(), request); }, [] {});
}
