// The scene-organisation plug-in's paths that a user starts, run with the
// n-th operator new failing: every command, every action of every dialog,
// and the storage tags' change messages.
#include <functional>
#include <string>
#include <vector>

#include "c4d_gedialog.h"
#include "c4d_listview.h"
#include "headless/dialog_simulator.h"
#include "headless/plugin_ids.h"
#include "host/commands.h"
#include "host/dialog_window.h"
#include "host/registry.h"
#include "host/string_codec.h"
#include "sweep_fixture.h"

namespace {

namespace brimwick = headless::brimwick;

// Each joint tag turns on this many switch channels, at ids kFirstJointSwitch up to
// kFirstJointSwitch + 8.
constexpr LONG kChannelCount = 9;
// The list line that the dialogs' actions work on: the second layer and
// pose, whose expression and joints have the most to parse and apply.
constexpr LONG kLine = 1;

// The layer dialog protects objects with the host's own tag.
NodeData* AllocProtectionTag() { return NewObj<TagData>(); }

// These are the two storage tags: OpenOnScene makes one active for the dialog, and
// StorageTagChangeMessages sends each a change message.
struct OrganiserScene {
  BaseTag* layers = nullptr;
  BaseTag* poses = nullptr;
};

// The object's own name and its structure-names string are set separately, so the string can hold
// more than the name.
BaseObject* Named(BaseDocument* doc, const char* name, const char* names, BaseObject* parent) {
  BaseObject* op = headless::AddNullObject(doc, name, parent);
  headless::AddTag(op, brimwick::kNamedStructureTag)
      ->GetDataInstance()
      ->SetString(brimwick::kStructureNames, host::FromUtf8(names));
  return op;
}

// Each joint tag carries the given name with all kChannelCount switches set TRUE.
void Joint(BaseObject* op, const char* name) {
  BaseContainer* data = headless::AddTag(op, brimwick::kPoseJointTag)->GetDataInstance();
  data->SetString(brimwick::kJointName, host::FromUtf8(name));
  for (LONG channel = 0; channel < kChannelCount; ++channel) data->SetBool(brimwick::kFirstJointSwitch + channel, TRUE);
}

// The count goes to countId and the entries to consecutive ids from firstId; two entries with
// firstId F land at F and F+1.
void SetEntries(BaseContainer* data, LONG countId, LONG firstId, const std::vector<std::string>& entries) {
  data->SetLong(countId, static_cast<LONG>(entries.size()));
  for (size_t i = 0; i < entries.size(); ++i)
    data->SetString(firstId + static_cast<LONG>(i), host::FromUtf8(entries[i]));
}

// A rig of named structures whose limbs are pose joints, a branch that
// blocks visibility and folding, two stored layers and two stored poses;
// the arm and the leg are active.
OrganiserScene BuildOrganiserScene(BaseDocument* doc) {
  BaseObject* body = Named(doc, "Body", "Body \"Whole rig\"", nullptr);
  BaseObject* arm = Named(doc, "Arm", "Arm Left", body);
  Joint(arm, "Arm");
  Joint(Named(doc, "Hand", "Hand", arm), "Hand");
  BaseObject* leg = Named(doc, "Leg", "Leg", body);
  Joint(leg, "Leg");
  // Only the leg carries the blocking tags, so actions on the selected arm and leg meet both a
  // blocked and an unblocked object.
  headless::AddTag(leg, brimwick::kBlockVisibilityTag);
  headless::AddTag(leg, brimwick::kBlockFoldingTag);
  headless::AddTag(leg, brimwick::kCommentaryTag);
  arm->SetPos(Vector(10, 20, 30));

  BaseObject* store = headless::AddNullObject(doc, "Store");
  OrganiserScene scene;
  // The literals are split after \x1f because a hex escape continues over the hex digits that
  // follow, so "\x1fA" would be read as one escape instead of \x1f then 'A'.
  scene.layers = headless::AddTag(store, brimwick::kLayerStorageTag);
  SetEntries(scene.layers->GetDataInstance(), brimwick::kLayerCount, brimwick::kFirstLayerEntry,
             {"+Arm\x1f\"Arm\"",
              "-Limbs\x1f"
              "Arm | Leg & !Hand"});
  scene.poses = headless::AddTag(store, brimwick::kPoseStorageTag);
  SetEntries(scene.poses->GetDataInstance(), brimwick::kPoseEntryCount, brimwick::kFirstPoseEntry,
             {"!Rest\x1fstanding", "*Arm\x1f+++------*1*2*3*", "*Leg\x1f+--------*4*", "!Reach\x1f",
              "*Arm\x1f+++---+++*5*6*7*1*1*1*"});

  // The arm replaces any selection and the leg is added, so commands that act on the selection
  // find two objects.
  doc->SetActiveObject(arm, SELECTION_NEW);
  doc->SetActiveObject(leg, SELECTION_ADD);
  return scene;
}

// What a dialog's text fields are given before each action.
String SampleText(LONG dialogId) {
  // The literal is split after \x9f for the same hex-escape reason; the unicode-name dialog gets
  // escapes and brackets, and the others get a filter expression.
  return host::FromUtf8(dialogId == brimwick::kUnicodeNameDialog ? "Stra\xc3\x9f"
                                                                   "e \\u0041 [rep|a*]b"
                                                                 : "[Arm] | !Leg & Hand");
}

// A modal dialog gets a name in every text field and is confirmed.
LONG FillAndConfirm(GeDialog& dialog) {
  // Every text field of the modal dialog gets "Arm" and the dialog is answered with IDC_OK.
  for (const host::Gadget& gadget : host::WindowOf(&dialog)->gadgets)
    if (gadget.entry.kind == host::GadgetKind::Text) dialog.SetString(gadget.entry.id, "Arm");
  return IDC_OK;
}

// The name labels the sweep run; run applies the action to whichever dialog was opened for that
// run.
struct DialogAction {
  std::string name;
  std::function<void(GeDialog*)> run;
};

// Submenus are walked recursively; only Entry items become actions, while other kinds only
// contribute their children.
void AddMenuActions(const std::vector<host::MenuItem>& items, std::vector<DialogAction>* actions) {
  for (const host::MenuItem& item : items) {
    const LONG id = item.id;
    if (item.kind == host::MenuItem::Kind::Entry)
      actions->push_back({"menu " + std::to_string(id), [id](GeDialog* d) { headless::PickMenuEntry(d, id); }});
    AddMenuActions(item.items, actions);
  }
}

// Every list gets select-one, select-two and double-click actions; lists with a view also get one
// click per button column, all on line kLine.
void AddListActions(const host::Gadget& gadget, std::vector<DialogAction>* actions) {
  const LONG id = gadget.entry.id;
  const std::string list = "list " + std::to_string(id);
  actions->push_back({list + " select", [id](GeDialog* d) { headless::SelectListLines(d, id, {0}); }});
  actions->push_back({list + " select two", [id](GeDialog* d) { headless::SelectListLines(d, id, {0, 1}); }});
  actions->push_back({list + " double click", [id](GeDialog* d) { headless::DoubleClickListLine(d, id, kLine); }});
  if (!gadget.view) return;
  const BaseContainer& layout = gadget.view->GetLayout();
  for (LONG i = 0; i < layout.GetEntryCount(); ++i) {
    const LONG column = layout.GetIndexId(i);
    // Button columns are found by their type in the layout, keyed by column id.
    if (layout.GetLong(column) == LISTVIEW_COLUMN_BUTTON)
      actions->push_back({list + " button " + std::to_string(column),
                          [id, column](GeDialog* d) { headless::ClickListButton(d, id, kLine, column); }});
  }
}

// Every button, box, text field, list action and menu entry of the open dialog.
std::vector<DialogAction> ActionsOf(GeDialog* dialog, LONG dialogId) {
  // Actions are listed from the probe dialog and later applied to freshly opened dialogs by gadget
  // id.
  std::vector<DialogAction> actions;
  for (const host::Gadget& gadget : host::WindowOf(dialog)->gadgets) {
    const LONG id = gadget.entry.id;
    switch (gadget.entry.kind) {
      case host::GadgetKind::Button:
      case host::GadgetKind::Check:
      case host::GadgetKind::Radio:
        actions.push_back({"gadget " + std::to_string(id), [id](GeDialog* d) { headless::ClickGadget(d, id); }});
        break;
      case host::GadgetKind::Text:
        actions.push_back({"text " + std::to_string(id), [id, dialogId](GeDialog* d) {
                             // The typed text differs from what OpenOnScene already filled in by "
                             // | Hand", so each action changes the field.
                             headless::TypeText(d, id, SampleText(dialogId) + String(" | Hand"));
                           }});
        break;
      case host::GadgetKind::ListView: AddListActions(gadget, &actions); break;
      default: break;
    }
  }
  AddMenuActions(headless::DialogMenu(dialog), &actions);
  // Refresh sends a core change message, and close is the last action in the list.
  actions.push_back({"refresh", [](GeDialog*) { headless::SendCoreMessage(EVMSG_CHANGE); }});
  actions.push_back({"close", [](GeDialog* d) { headless::CloseDialog(d); }});
  return actions;
}

// A sweep over the organiser's dialogs and commands, built on the standard allocator sweep.
class OrganiserSweep : public StandardAllocatorSweep {
 protected:
  void SetUp() override {
    StartUp();
    // The layer dialog needs the protection tag type, so it is registered after StartUp on every
    // run of the fixture.
    host::Registry::Get().RegisterTag({Tprotection, "Protection", 0, AllocProtectionTag, "", "", 0, nullptr});
  }

  // A fresh scene with the dialog opened through its command on the storage
  // tag it shows, its text fields filled in and line kLine selected;
  // modal dialogs are answered.
  GeDialog* OpenOnScene(LONG dialogId) {
    // Each call builds a new document and scene, so every run starts from the same state.
    BaseDocument* doc = headless::NewActiveDocument();
    const OrganiserScene scene = BuildOrganiserScene(doc);
    // The pose dialog shows the pose storage tag; every other dialog shows the layer storage tag.
    doc->SetActiveTag(dialogId == brimwick::kPoseDialog ? scene.poses : scene.layers);
    host::ExecuteCommand(dialogId, doc);
    GeDialog* dialog = headless::FindDialog(dialogId);
    // No dialog means the command did not open one; the run's action is then skipped.
    if (!dialog) return nullptr;
    for (const host::Gadget& gadget : host::WindowOf(dialog)->gadgets) {
      if (gadget.entry.kind == host::GadgetKind::Text)
        headless::TypeText(dialog, gadget.entry.id, SampleText(dialogId));
      if (gadget.entry.kind == host::GadgetKind::ListView) headless::SelectListLines(dialog, gadget.entry.id, {kLine});
    }
    // Two answers are queued for up to two modal dialogs an action may open, and earlier captures
    // are cleared so only the action's own remain.
    for (int i = 0; i < 2; ++i) headless::AnswerNextModalDialog(FillAndConfirm);
    headless::ClearCaptures();
    return dialog;
  }

  // Static so it can be passed to Sweep as the cleanup; unused modal answers are cleared so they
  // cannot answer a later run.
  static void CleanUp() {
    headless::ClearModalAnswers();
    host::KillAllDocuments();
  }

  // The probe opens the dialog once just to list its actions and is then cleaned up; each action
  // is then swept with the dialog reopened for every run.
  void SweepDialog(LONG dialogId) {
    GeDialog* probe = OpenOnScene(dialogId);
    ASSERT_NE(probe, nullptr);
    const std::vector<DialogAction> actions = ActionsOf(probe, dialogId);
    CleanUp();
    for (const DialogAction& action : actions) {
      GeDialog* dialog = nullptr;
      Sweep(
          "dialog " + std::to_string(dialogId) + ", " + action.name, [&] { dialog = OpenOnScene(dialogId); },
          [&] {
            if (dialog) action.run(dialog);
          },
          CleanUp);
    }
  }
};

// Each command is swept twice: once executed on a fresh organiser scene, once restoring its window
// layout.
TEST_F(OrganiserSweep, Commands) {
  std::vector<LONG> ids;
  for (const host::CommandPlugin& command : host::Registry::Get().Commands()) ids.push_back(command.values.id);
  ASSERT_FALSE(ids.empty());
  // Ids are copied first, so the list stays as it was while the sweeps register, start and clean
  // up.
  for (LONG id : ids) {
    BaseDocument* doc = nullptr;
    SweepOnDocument(
        "command " + std::to_string(id),
        [&](BaseDocument* fresh) {
          doc = fresh;
          BuildOrganiserScene(doc);
        },
        [&] { host::ExecuteCommand(id, doc); });
    host::WindowLayout layout{id, 0};
    SweepOnDocument(
        "layout of command " + std::to_string(id), [](BaseDocument* fresh) { BuildOrganiserScene(fresh); },
        [&] { host::RestoreCommandLayout(id, &layout); });
  }
}

TEST_F(OrganiserSweep, NamedStructureDialog) { SweepDialog(brimwick::kNamedStructureDialog); }
TEST_F(OrganiserSweep, LayerDialog) { SweepDialog(brimwick::kLayerDialog); }
TEST_F(OrganiserSweep, PoseDialog) { SweepDialog(brimwick::kPoseDialog); }
TEST_F(OrganiserSweep, UnicodeNameDialog) { SweepDialog(brimwick::kUnicodeNameDialog); }

TEST_F(OrganiserSweep, StorageTagChangeMessages) {
  // Both storage tags get a MSG_CHANGE with no data on a freshly built scene.
  for (const bool pose : {false, true}) {
    OrganiserScene scene;
    SweepOnDocument(
        pose ? "pose storage change" : "layer storage change",
        [&](BaseDocument* fresh) { scene = BuildOrganiserScene(fresh); },
        [&] { (pose ? scene.poses : scene.layers)->Message(MSG_CHANGE, nullptr); });
  }
}

}  // namespace
