/*
 * Drives three of Brimwick's dialogs headlessly as a user would, printing what the scene and the
 * dialogs' lists show after each step. Each demo builds a new active document of null objects and
 * tags, opens a dialog by running its command, then types, clicks and answers modal entries
 * through the dialog simulator. The ids are plain numbers because the host knows the plug-in only
 * through them. A demo keeps going after a failed step and folds every step's result into one
 * flag, so the printout stays whole; a dialog that does not open or an unregistered tag ends it
 * early with false.
 */
#include "organiser_dialogs_demo.h"

#include <cstdio>
#include <string>
#include <vector>

#include "demo.h"
#include "headless/dialog_simulator.h"
#include "headless/test_facade.h"
#include "host/commands.h"
#include "host/documents.h"

namespace hostrun {
namespace {

// Brimwick's ids, as the host knows them from its registration and its
// dialog resources.
constexpr LONG kNamedStructureTag = 1007271;
// Container id of the names string inside a NamedStructureTag, read and written through the tag's
// data instance.
constexpr LONG kNamedStructureNames = 1000;
constexpr LONG kNamedStructureDialog = 1007323;  // the command and its dialog
constexpr LONG kNamesText = 11102;
constexpr LONG kAddToFirstTag = 11106;
constexpr LONG kSelectOnly = 11132;
constexpr LONG kApplySelection = 11135;

constexpr LONG kLayerStorageTag = 1007268;
constexpr LONG kLayerDialog = 1007325;  // the command and its dialog
constexpr LONG kLayerList = 11157;
constexpr LONG kNewLayer = 11162;
constexpr LONG kLayerName = 11181;  // of the modal layer entry
constexpr LONG kLayerExpression = 11183;
// Column ids passed to Lines for the layer names and to ClickListButton for the hide button.
constexpr LONG kLayerColumnName = 1;
constexpr LONG kLayerColumnHide = 4;

constexpr LONG kPoseJointTag = 1007327;
constexpr LONG kPoseJointName = 1000;
constexpr LONG kPoseJointSwitchTransX = 1001;  // then Y, Z, H, P, B
constexpr LONG kPoseStorageTag = 1009198;
constexpr LONG kPoseDialog = 1007262;  // the command and its dialog
constexpr LONG kPoseList = 11198;
constexpr LONG kNewPose = 11205;
constexpr LONG kSetPose = 11207;
constexpr LONG kPoseComment = 11208;
constexpr LONG kPoseLineName = 1;
constexpr LONG kPoseName = 11051;  // of the modal name-and-comment entry
constexpr LONG kPoseCommentEntry = 11053;

std::string Name(BaseObject* op) { return headless::Utf8(op->GetName()); }

// The command's dialog, opened; null after a line when it did not open.
GeDialog* OpenDialog(LONG command, const char* what) {
  // FindDialog can also return a dialog left closed by an earlier run, so IsOpen tells whether
  // this command actually opened it.
  host::ExecuteCommand(command, nullptr);
  GeDialog* dialog = headless::FindDialog(command);
  if (dialog && dialog->IsOpen()) return dialog;
  std::printf("   the %s did not open\n", what);
  return nullptr;
}

// The names of the objects' NamedStructureTags, one line per object.
void PrintNames(const std::vector<BaseObject*>& objects) {
  for (BaseObject* op : objects) {
    std::string names;
    // Every tag is walked and the names of each NamedStructureTag are joined with no separator; an
    // object without one prints an empty name column.
    for (BaseTag* tag = op->GetFirstTag(); tag; tag = tag->GetNext())
      if (tag->GetType() == kNamedStructureTag)
        names += headless::Utf8(tag->GetDataInstance()->GetString(kNamedStructureNames));
    std::printf("   %-7s %s\n", Name(op).c_str(), names.c_str());
  }
}

std::string Selected(const std::vector<BaseObject*>& objects) {
  std::string selected;
  for (BaseObject* op : objects)
    if (op->GetBit(BIT_ACTIVE)) selected += " " + Name(op);
  // The leading space keeps " none" aligned with the space-prefixed names in the printout.
  return selected.empty() ? " none" : selected;
}

// Any mode other than on or off, such as an undefined one, prints "undefined".
std::string Editor(LONG mode) { return mode == MODE_ON ? "visible" : mode == MODE_OFF ? "hidden" : "undefined"; }

// The text of column in every line of the dialog's list.
std::vector<std::string> Lines(GeDialog* dialog, LONG list, LONG column) {
  std::vector<std::string> lines;
  SimpleListView* view = headless::AttachedListView(dialog, list);
  BaseContainer data;
  LONG id = 0;
  // Stops at the first line GetItemLine refuses; with no attached view the loop never runs and the
  // result is empty.
  for (LONG line = 0; view && view->GetItemLine(line, &id, &data); ++line)
    lines.push_back(headless::Utf8(data.GetString(column)));
  return lines;
}

void PrintLines(const char* what, const std::vector<std::string>& lines) {
  std::printf("   %s:", what);
  for (const std::string& line : lines) std::printf(" \"%s\"", line.c_str());
  std::printf("\n");
}

bool GiveNames(GeDialog* dialog, BaseDocument* doc, BaseObject* op, const char* names) {
  // Add to First Tag acts on the active object, so each object is made active before its names are
  // typed.
  doc->SetActiveObject(op);
  bool ok = headless::TypeText(dialog, kNamesText, String(names)).has_value();
  // The click is evaluated before ok, so it still happens when typing failed; writing ok first
  // would skip it by short-circuiting.
  return headless::ClickGadget(dialog, kAddToFirstTag).value_or(FALSE) && ok;
}

bool SelectMatching(GeDialog* dialog, const std::vector<BaseObject*>& objects, const char* expression) {
  bool ok = headless::TypeText(dialog, kNamesText, String(expression)).has_value();
  // Same order as in GiveNames: the selection is applied and printed even after a failed step.
  ok = headless::ClickGadget(dialog, kApplySelection).value_or(FALSE) && ok;
  std::printf("-- select by the expression %s:\n  %s\n", expression, Selected(objects).c_str());
  return ok;
}

bool NewLayer(GeDialog* dialog, const char* name, const char* expression) {
  // The answer must be queued before the click that shows the modal entry. The lambda copies the
  // two pointers, which point to string literals at every call.
  headless::AnswerNextModalDialog([=](GeDialog& entry) {
    entry.SetString(kLayerName, String(name));
    entry.SetString(kLayerExpression, String(expression));
    return IDC_OK;
  });
  std::printf("-- new layer %s with the expression %s\n", name, expression);
  return headless::ClickGadget(dialog, kNewLayer).value_or(FALSE) != FALSE;
}

BaseObject* Joint(BaseDocument* doc, const char* name, const Vector& position, BaseObject* parent) {
  BaseObject* op = headless::AddNullObject(doc, name, parent);
  op->SetPos(position);
  BaseTag* tag = headless::AddTag(op, kPoseJointTag);
  // When the joint tag type is not registered, the object comes back without a tag; PoseDialogDemo
  // notices this through Hand's first tag.
  if (!tag) return op;
  tag->GetDataInstance()->SetString(kPoseJointName, String(name));
  // Channels 0 to 2 are the three position switches, so every joint records its position and
  // nothing else.
  for (LONG channel = 0; channel < 3; ++channel)
    tag->GetDataInstance()->SetBool(kPoseJointSwitchTransX + channel, TRUE);
  return op;
}

void PrintPositions(const std::vector<BaseObject*>& joints) {
  for (BaseObject* op : joints) std::printf("   %-5s at %s\n", Name(op).c_str(), Text(op->GetPos()).c_str());
}

}  // namespace

bool NamesDemo() {
  std::printf("== demo: structure names given to objects and objects selected by a name expression\n");
  BaseDocument* doc = headless::NewActiveDocument();
  BaseObject* body = headless::AddNullObject(doc, "Body");
  const std::vector<BaseObject*> objects = {body, headless::AddNullObject(doc, "Arm L", body),
                                            headless::AddNullObject(doc, "Arm R", body),
                                            headless::AddNullObject(doc, "Leg L", body)};
  GeDialog* dialog = OpenDialog(kNamedStructureDialog, "named-structure dialog");
  if (!dialog) return false;
  bool ok = GiveNames(dialog, doc, objects[0], "body");
  ok = GiveNames(dialog, doc, objects[1], "arm left") && ok;
  ok = GiveNames(dialog, doc, objects[2], "arm right") && ok;
  ok = GiveNames(dialog, doc, objects[3], "leg left") && ok;
  std::printf("-- names given with Add to First Tag, one object active at a time:\n");
  PrintNames(objects);
  // Only the delivery of the Select Only click counts here, not the dialog's answer to it.
  ok = headless::ClickGadget(dialog, kSelectOnly).has_value() && ok;
  ok = SelectMatching(dialog, objects, "left") && ok;
  ok = SelectMatching(dialog, objects, "arm & !left") && ok;
  ok = SelectMatching(dialog, objects, "body & !(arm | leg)") && ok;
  return headless::CloseDialog(dialog) && ok;
}

bool LayerDialogDemo() {
  std::printf("== demo: layers made in the layer dialog, one hidden, saved with the scene and read back\n");
  BaseDocument* doc = headless::NewActiveDocument();
  BaseObject* store = headless::AddNullObject(doc, "Layers");
  const std::vector<BaseObject*> objects = {store, headless::AddNullObject(doc, "Arm"),
                                            headless::AddNullObject(doc, "Leg")};
  BaseTag* names = headless::AddTag(objects[1], kNamedStructureTag);
  BaseTag* legNames = headless::AddTag(objects[2], kNamedStructureTag);
  BaseTag* tag = headless::AddTag(store, kLayerStorageTag);
  // All three tags are needed: two names for the layer expressions to match, and the storage the
  // dialog edits.
  if (!names || !legNames || !tag) {
    std::printf("   the organiser's tags are not registered\n");
    return false;
  }
  names->GetDataInstance()->SetString(kNamedStructureNames, "arm");
  legNames->GetDataInstance()->SetString(kNamedStructureNames, "leg");
  // The layer dialog works on the active storage tag, so the tag is made active before the dialog
  // opens.
  doc->SetActiveTag(tag);
  GeDialog* dialog = OpenDialog(kLayerDialog, "layer dialog");
  if (!dialog) return false;
  bool ok = NewLayer(dialog, "Arms", "arm");
  ok = NewLayer(dialog, "Limbs", "arm | leg") && ok;
  PrintLines("layers", Lines(dialog, kLayerList, kLayerColumnName));
  std::printf("-- the Hide column of Arms pressed:\n");
  ok = headless::ClickListButton(dialog, kLayerList, 0, kLayerColumnHide).value_or(FALSE) && ok;
  for (BaseObject* op : objects)
    std::printf("   %-6s editor %s\n", Name(op).c_str(), Editor(op->GetMode(OBJECT_MODE_EDITOR)).c_str());

  std::string error;
  // The reloaded copy is a separate document: the original is killed and the copy becomes active,
  // while the dialog stays open across the swap.
  BaseDocument* loaded = headless::SaveAndReload(doc, &error);
  if (!loaded) {
    std::printf("   the scene did not load again: %s\n", error.c_str());
    return false;
  }
  host::KillDocument(doc);
  host::SetActiveDocument(loaded);
  // The first object of the loaded scene is "Layers", added first, and its first tag is the layer
  // storage tag.
  loaded->SetActiveTag(loaded->GetFirstObject()->GetFirstTag());
  // EVMSG_CHANGE reaches the open dialog, so it reads the newly active tag before its list is
  // printed again.
  headless::SendCoreMessage(EVMSG_CHANGE);
  std::printf("-- the scene saved and loaded again, its layer storage tag active:\n");
  PrintLines("layers", Lines(dialog, kLayerList, kLayerColumnName));
  return headless::CloseDialog(dialog) && ok;
}

bool PoseDialogDemo() {
  std::printf("== demo: a pose captured in the pose dialog, the joints moved, the pose set again\n");
  BaseDocument* doc = headless::NewActiveDocument();
  BaseObject* store = headless::AddNullObject(doc, "Poses");
  BaseObject* arm = Joint(doc, "Arm", Vector(10, 0, 0), nullptr);
  const std::vector<BaseObject*> joints = {arm, Joint(doc, "Hand", Vector(0, 5, 0), arm)};
  BaseTag* tag = headless::AddTag(store, kPoseStorageTag);
  // Hand's first tag stands for the joint tag type being registered, since both joints use the
  // same type.
  if (!tag || !joints[1]->GetFirstTag()) {
    std::printf("   the pose tags are not registered\n");
    return false;
  }
  doc->SetActiveTag(tag);
  GeDialog* dialog = OpenDialog(kPoseDialog, "pose dialog");
  if (!dialog) return false;
  // Arm is active so that New Pose captures Arm and its child Hand.
  doc->SetActiveObject(arm);
  headless::AnswerNextModalDialog([](GeDialog& entry) {
    entry.SetString(kPoseName, "Reach");
    entry.SetString(kPoseCommentEntry, "arm out, hand up");
    return IDC_OK;
  });
  std::printf("-- New Pose with Arm active captures its branch:\n");
  PrintPositions(joints);
  bool ok = headless::ClickGadget(dialog, kNewPose).value_or(FALSE) != FALSE;
  PrintLines("poses", Lines(dialog, kPoseList, kPoseLineName));
  std::printf("   comment: %s\n", headless::Utf8(headless::GadgetText(dialog, kPoseComment)).c_str());

  // Both joints are moved away from the captured (10, 0, 0) and (0, 5, 0), so Set Pose visibly
  // puts them back.
  arm->SetPos(Vector(0, 0, 0));
  joints[1]->SetPos(Vector(-3, -3, 0));
  std::printf("-- the joints moved:\n");
  PrintPositions(joints);
  ok = headless::SelectListLines(dialog, kPoseList, {0}).value_or(FALSE) && ok;
  ok = headless::ClickGadget(dialog, kSetPose).value_or(FALSE) && ok;
  std::printf("-- Set Pose with Reach selected:\n");
  PrintPositions(joints);
  return headless::CloseDialog(dialog) && ok;
}

}  // namespace hostrun
