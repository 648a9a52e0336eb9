/*
 * Shows Brimwick's branch commands on a small tree of nulls, and its Unicode-name dialog.
 * OrganiserDemo builds the tree and puts both blocking tags on Floor 2. It then runs each command
 * with a chosen object active and prints the tree after each one, and it ends with the host's
 * count of undo steps. UnicodeNameDemo opens the dialog through its command, types into the input
 * gadget, and presses three buttons, printing the output gadget after each step. Results are
 * combined so that later steps still run after a failure.
 */
#include "organiser_demo.h"

#include <cstdio>
#include <string>

#include "headless/dialog_simulator.h"
#include "headless/test_facade.h"
#include "host/commands.h"
#include "host/undo.h"

namespace hostrun {
namespace {

// Brimwick's ids, as the host knows them from its registration.
constexpr LONG kBlockFoldingTag = 1007270;
constexpr LONG kBlockVisibilityTag = 1007269;
constexpr LONG kFoldBranchOM1 = 1007260;
constexpr LONG kUnfoldBranchOM1 = 1007261;
constexpr LONG kBranchEditorVisible = 1007265;
constexpr LONG kBranchEditorInvisible = 1007266;
constexpr LONG kBranchRenderToEditor = 1007328;
constexpr LONG kEnterUnicodeName = 1016468;  // the command and its dialog

// Gadgets of the Unicode-name dialog.
constexpr LONG kDecode = 11223;
constexpr LONG kInput = 11225;
constexpr LONG kOutput = 11227;
constexpr LONG kUpper = 11228;
constexpr LONG kTitle = 11230;

// Only MODE_ON and MODE_OFF get their own names; any other mode prints as undefined.
const char* ModeName(LONG mode) {
  switch (mode) {
    case MODE_ON: return "visible";
    case MODE_OFF: return "invisible";
    default: return "undefined";
  }
}

// Each of the two blocking tag types adds its own marker, in the order the tags sit on the object.
std::string Tags(BaseObject* op) {
  std::string tags;
  for (BaseTag* tag = op->GetFirstTag(); tag; tag = tag->GetNext()) {
    if (tag->GetType() == kBlockFoldingTag) tags += " [blocks folding]";
    if (tag->GetType() == kBlockVisibilityTag) tags += " [blocks visibility]";
  }
  return tags;
}

// One line per object, indented by depth: its fold state in view 1 and its modes.
void PrintTree(BaseDocument* doc) {
  int depth = 0;
  BaseObject* op = doc->GetFirstObject();
  while (op) {
    const std::string name = std::string(2 * depth, ' ') + headless::Utf8(op->GetName());
    // A set NBIT_OM1_FOLD prints as unfolded.
    std::printf("   %-12s %-9s editor %-9s render %-9s%s\n", name.c_str(),
                op->GetNBit(NBIT_OM1_FOLD) ? "unfolded" : "folded", ModeName(op->GetMode(OBJECT_MODE_EDITOR)),
                ModeName(op->GetMode(OBJECT_MODE_RENDER)), Tags(op).c_str());
    // The same pre-order walk as host::NextInPreOrder, with the depth tracked: going down adds one
    // and each climb takes one away.
    if (op->GetDown()) {
      op = op->GetDown();
      ++depth;
      continue;
    }
    while (op && !op->GetNext()) {
      op = op->GetUp();
      // On the last climb past the top level, depth can drop to -1, but op is then null and the
      // loop ends.
      --depth;
    }
    if (op) op = op->GetNext();
  }
}

// The command runs on doc with active as its active object; the tree is printed even when the
// command fails.
bool Run(BaseDocument* doc, LONG command, BaseObject* active, const char* what) {
  doc->SetActiveObject(active);
  std::printf("-- %s, %s active:\n", what, headless::Utf8(active->GetName()).c_str());
  const bool ok = host::ExecuteCommand(command, doc) != FALSE;
  if (!ok) std::printf("   the command failed\n");
  PrintTree(doc);
  return ok;
}

bool Press(GeDialog* dialog, LONG gadget, const char* what) {
  std::printf("-- press %s:\n", what);
  // ClickGadget's result counts as a failure when it is empty, yet the output text is printed
  // either way.
  const bool ok = headless::ClickGadget(dialog, gadget).has_value();
  std::printf("   name: %s\n", headless::Utf8(headless::GadgetText(dialog, kOutput)).c_str());
  return ok;
}

}  // namespace

bool UnicodeNameDemo() {
  std::printf("== demo: a Unicode name typed with escapes, its case changed and its pattern printed\n");
  // The command's own result is ignored; success is judged by whether the dialog exists and is
  // open.
  host::ExecuteCommand(kEnterUnicodeName, nullptr);
  GeDialog* dialog = headless::FindDialog(kEnterUnicodeName);
  if (!dialog || !dialog->IsOpen()) {
    std::printf("   the Unicode-name dialog did not open\n");
    return false;
  }
  // The text is typed as written here, backslashes included.
  const char* input = "caf\\u00e9 ?t\\d00234te*";
  std::printf("-- type %s:\n", input);
  bool ok = headless::TypeText(dialog, kInput, String(input)).has_value();
  std::printf("   name: %s\n", headless::Utf8(headless::GadgetText(dialog, kOutput)).c_str());
  ok = Press(dialog, kDecode, "Decode and Compile (the pattern's tree goes to the console)") && ok;
  ok = Press(dialog, kUpper, "Upper Case") && ok;
  ok = Press(dialog, kTitle, "Title Case") && ok;
  // CloseDialog is called before the && with ok, so the dialog is closed even after a failed step.
  return headless::CloseDialog(dialog) && ok;
}

bool OrganiserDemo() {
  std::printf("== demo: a scene tree folded, unfolded, hidden and shown branch by branch\n");
  BaseDocument* doc = headless::NewActiveDocument();
  BaseObject* scene = headless::AddNullObject(doc, "Scene");
  BaseObject* building = headless::AddNullObject(doc, "Building", scene);
  BaseObject* floor1 = headless::AddNullObject(doc, "Floor 1", building);
  headless::AddNullObject(doc, "Room A", floor1);
  headless::AddNullObject(doc, "Room B", floor1);
  BaseObject* floor2 = headless::AddNullObject(doc, "Floor 2", building);
  headless::AddNullObject(doc, "Room C", floor2);
  BaseObject* lights = headless::AddNullObject(doc, "Lights", scene);
  BaseObject* key = headless::AddNullObject(doc, "Key", lights);
  headless::AddNullObject(doc, "Fill", lights);
  // || stops at the first failure, so the second tag is added only when the first one was.
  if (!headless::AddTag(floor2, kBlockFoldingTag) || !headless::AddTag(floor2, kBlockVisibilityTag)) {
    std::printf("   the blocking tags are not registered\n");
    return false;
  }
  // Key not rendering gives the render-to-editor command a state on Lights' branch that differs
  // from the editor's.
  key->SetMode(OBJECT_MODE_RENDER, MODE_OFF);
  std::printf("-- the scene; Floor 2 carries both blocking tags, Key does not render:\n");
  PrintTree(doc);

  bool ok = Run(doc, kUnfoldBranchOM1, scene, "unfold in object manager 1");
  // The second unfold starts from Floor 2 itself, the object that carries the blocking tags.
  ok = Run(doc, kUnfoldBranchOM1, floor2, "unfold in object manager 1 from the blocked object itself") && ok;
  ok = Run(doc, kFoldBranchOM1, scene, "fold in object manager 1") && ok;
  ok = Run(doc, kBranchEditorInvisible, scene, "hide in the editor") && ok;
  ok = Run(doc, kBranchEditorVisible, building, "show in the editor") && ok;
  ok = Run(doc, kBranchRenderToEditor, lights, "copy render visibility to the editor") && ok;
  std::printf("-- %zu undo steps, one for each visibility command\n", host::UndoSteps(doc).size());
  return ok;
}

}  // namespace hostrun
