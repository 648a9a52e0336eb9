/*
 * Tests for the named-structure dialog and the action functions behind it. Together they cover how
 * the single dialog instance is opened by command or layout and later freed, adding and removing
 * names on objects' NamedStructureTags, visibility and selection by expression, and behaviour when
 * allocations fail. Dialog tests type into IDC_NS_TEXT and click gadgets through the headless
 * simulator, while other tests call actions such as AddNamesToActiveObjects or SelectByExpression
 * directly. Results are read back from tag texts, editor and render modes, the active bit, undo
 * steps, the event log, message boxes and the console. TearDown stops allocation failures and
 * frees the dialog, so no instance carries over between tests.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/Parser.h"
#include "headless/dialog_simulator.h"
#include "host/commands.h"
#include "host/documents.h"
#include "host/memory_control.h"
#include "host/string_codec.h"
#include "host/undo.h"
#include "organiser/BrimwickIds.h"
#include "organiser/NamedStructureActions.h"
#include "organiser/NamedStructureDialog.h"
#include "scene_fixture.h"

namespace {

using headless::ConsoleText;
using headless::MessageBoxText;
using Texts = std::vector<std::string>;

class NamedStructureDialogTest : public BrimwickSceneTest {
 protected:
  void TearDown() override {
    // The failure count is reset before freeing the dialog so that the freeing itself is not hit
    // by a failure left over from a test.
    host::FailNthAllocation(0);
    FreeNamedStructureDialog();
  }

  // Opens the dialog through its command; the captures are cleared after.
  GeDialog* OpenDialog() { return OpenByCommand(ID_NAMEDSTRUCTUREDIALOG); }
  // Types text into the field, clears the captures, then clicks the gadget.
  static std::optional<Bool> Press(GeDialog* dialog, LONG id, const std::string& text) {
    // This only checks that the typing reached the text field. The click's own result is returned
    // to the caller to compare.
    EXPECT_EQ(headless::TypeText(dialog, IDC_NS_TEXT, host::FromUtf8(text)).has_value(), true);
    headless::ClearCaptures();
    return headless::ClickGadget(dialog, id);
  }

  // An object with one NamedStructureTag holding names (none for "").
  BaseObject* Named(const std::string& name, const std::string& names, BaseObject* parent = nullptr) {
    BaseObject* op = Add(name, parent);
    // An empty names text means the object gets no NamedStructureTag at all, as the removal cases
    // use for their parents.
    if (!names.empty()) AddNames(op, names);
    return op;
  }
  static void AddNames(BaseObject* op, const std::string& names) {
    BaseTag* tag = headless::AddTag(op, ID_NAMEDSTRUCTURETAG);
    ASSERT_NE(tag, nullptr);
    tag->GetDataInstance()->SetString(NAMEDSTRUCTURETAG_NAMES, host::FromUtf8(names));
  }
  // The name texts of op's tags in tag order, "-" for a tag of another type.
  static Texts Tags(BaseObject* op) {
    Texts texts;
    for (BaseTag* tag = op->GetFirstTag(); tag; tag = tag->GetNext())
      texts.push_back(tag->GetType() == ID_NAMEDSTRUCTURETAG
                          ? headless::Utf8(tag->GetDataInstance()->GetString(NAMEDSTRUCTURETAG_NAMES))
                          : "-");
    return texts;
  }
  static std::string Modes(BaseObject* op) {
    // The editor and render mode values are joined as digits. In the visibility tests an object
    // reset to MODE_UNDEF and left untouched reads "22".
    return std::to_string(op->GetMode(OBJECT_MODE_EDITOR)) + std::to_string(op->GetMode(OBJECT_MODE_RENDER));
  }
  // This is the bit that Select sets and that the selection actions set or clear.
  static bool Active(BaseObject* op) { return op->GetBit(BIT_ACTIVE); }
  static bool Checked(GeDialog* dialog, LONG id) { return headless::GadgetValue(dialog, id).GetLong() != 0; }
  static std::string Resource(LONG id) { return headless::Utf8(GeLoadString(id)); }
  // The number of undo steps recorded in doc_. Tests clear the steps first when they count them.
  size_t UndoSteps() const { return host::UndoSteps(doc_).size(); }
};

TEST_F(NamedStructureDialogTest, TheCommandOpensTheOneDialogInItsFirstState) {
  GeDialog* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsOpen());
  EXPECT_EQ(dialog, GetNamedStructureDialog(FALSE));
  EXPECT_EQ(headless::Utf8(headless::GadgetText(dialog, IDC_NS_TEXT)), "");
  const struct {
    LONG id;
    bool checked;
  } states[] = {
      {IDC_NS_VIS_WHOLE_DOCUMENT, true},    {IDC_NS_VIS_RESPECT_BLOCK, true}, {IDC_NS_VIS_EDITOR, true},
      {IDC_NS_VIS_RENDER, false},           {IDC_NS_VIS_OWN_ONLY, false},     {IDC_NS_VIS_SHOW_HIDE_OTHERS, true},
      {IDC_NS_VIS_HIDE_SHOW_OTHERS, false}, {IDC_NS_VIS_SHOW, false},         {IDC_NS_VIS_HIDE, false},
      {IDC_NS_VIS_UNDEFINED, false},        {IDC_NS_VIS_TOGGLE, false},       {IDC_NS_SEL_WHOLE_DOCUMENT, true},
      {IDC_NS_SEL_RESPECT_BLOCK, true},     {IDC_NS_SEL_OWN_ONLY, false},     {IDC_NS_SEL_KEEP, false},
      {IDC_NS_SEL_SELECT_UNFOLD, true},     {IDC_NS_SEL_SELECT, false},       {IDC_NS_SEL_UNFOLD, false},
      {IDC_NS_SEL_DESELECT, false},
  };
  // The first state: both scopes cover the whole document with blocking respected, only the editor
  // box is on, and the first radio of each group is checked.
  for (const auto& state : states) EXPECT_EQ(Checked(dialog, state.id), state.checked) << state.id;
  for (LONG id : {IDC_NS_ADD_TO_FIRST_TAG, IDC_NS_ADD_TO_NEW_TAG, IDC_NS_REMOVE, IDC_NS_VIS_APPLY, IDC_NS_SEL_APPLY,
                  IDC_NS_SEL_KEEP, IDC_NS_SEL_RESPECT_BLOCK})
    EXPECT_TRUE(headless::IsGadgetEnabled(dialog, id)) << id;

  ASSERT_TRUE(headless::CloseDialog(dialog));
  // After a close, running the command again reopens the same instance rather than making a second
  // one, so only one dialog is open.
  EXPECT_TRUE(host::ExecuteCommand(ID_NAMEDSTRUCTUREDIALOG, nullptr));
  EXPECT_EQ(headless::FindDialog(ID_NAMEDSTRUCTUREDIALOG), dialog) << "closing keeps the instance";
  EXPECT_TRUE(dialog->IsOpen());
  EXPECT_EQ(headless::OpenDialogs().size(), 1u);
}

TEST_F(NamedStructureDialogTest, TheHostsLayoutRestoresTheDialog) {
  // A restore without a layout fails and leaves the dialog closed, yet the instance exists
  // afterwards.
  EXPECT_FALSE(host::RestoreCommandLayout(ID_NAMEDSTRUCTUREDIALOG, nullptr));
  CNamedStructureDialog* dialog = GetNamedStructureDialog(FALSE);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->IsOpen());
  host::WindowLayout layout{ID_NAMEDSTRUCTUREDIALOG, 0};
  EXPECT_TRUE(host::RestoreCommandLayout(ID_NAMEDSTRUCTUREDIALOG, &layout));
  EXPECT_TRUE(dialog->IsOpen());
  // A restored dialog is filled with the same first state that the command gives.
  EXPECT_TRUE(Checked(dialog, IDC_NS_VIS_EDITOR)) << "the layout is completed when restored too";
}

TEST_F(NamedStructureDialogTest, WithoutMemoryTheCommandReportsOnTheConsoleAndStillSucceeds) {
  // The first allocation of the command fails: the command still returns TRUE, prints one console
  // line and leaves no dialog behind.
  host::FailNthAllocation(1);
  headless::ClearCaptures();
  EXPECT_TRUE(host::ExecuteCommand(ID_NAMEDSTRUCTUREDIALOG, doc_));
  EXPECT_EQ(ConsoleText(), Texts{Resource(IDS_NAMEDSTRUCTUREDIALOG_FAILED)});
  EXPECT_EQ(headless::FindDialog(ID_NAMEDSTRUCTUREDIALOG), nullptr);
  host::FailNthAllocation(1);
  host::WindowLayout layout{ID_NAMEDSTRUCTUREDIALOG, 0};
  // A restore whose allocation fails returns FALSE, and a later GetNamedStructureDialog still
  // yields an instance.
  EXPECT_FALSE(host::RestoreCommandLayout(ID_NAMEDSTRUCTUREDIALOG, &layout));
  EXPECT_NE(GetNamedStructureDialog(FALSE), nullptr) << "made on the next use";
}

TEST_F(NamedStructureDialogTest, TheEndHookClosesAnOpenDialogAndDeletesIt) {
  for (bool open : {true, false}) {
    SCOPED_TRACE(open);
    GeDialog* dialog = OpenDialog();
    if (!open) headless::CloseDialog(dialog);
    // Freeing releases exactly one live allocation whether the dialog is open or closed, and a
    // second free in a row does nothing.
    const int64_t live = host::LiveAllocations();
    FreeNamedStructureDialog();
    EXPECT_EQ(host::LiveAllocations(), live - 1);
    EXPECT_EQ(headless::FindDialog(ID_NAMEDSTRUCTUREDIALOG), nullptr);
    EXPECT_TRUE(headless::OpenDialogs().empty());
    FreeNamedStructureDialog();
  }
  OpenDialog();
  // The plugin's end hook returns 1 and frees an open dialog as well.
  EXPECT_EQ(plugin_.Host().End(plugin_.Module()), 1);
  EXPECT_EQ(headless::FindDialog(ID_NAMEDSTRUCTUREDIALOG), nullptr) << "the end hook frees it";
}

TEST_F(NamedStructureDialogTest, AddingNamesMergesThemIntoTheFirstTagOrANewLastTag) {
  GeDialog* dialog = OpenDialog();
  struct Case {
    LONG button;
    Texts expected;
  };
  const Case cases[] = {
      {IDC_NS_ADD_TO_FIRST_TAG, {"!\"B\" \"C\" \"A\"", "-"}},
      {IDC_NS_ADD_TO_NEW_TAG, {"!\"B\" \"C\"", "-", "\"A\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // B and C are in the first tag and a commentary tag follows it, so the new-tag case must put A
    // after the commentary tag.
    BaseObject* op = Named("object", "B C");
    headless::AddTag(op, ID_COMMENTARYTAG);
    BaseObject* other = Named("other", "B");
    doc_->SetActiveObject(op);
    // Undo steps and events are cleared so that the counts below belong to this one press.
    host::ClearUndoSteps(doc_);
    host::ClearEventLog();
    // "A !B" negates B in place and adds A. The rewrite also turns the old unquoted text into the
    // written form.
    EXPECT_EQ(Press(dialog, c.button, "A !B"), TRUE);
    EXPECT_EQ(Tags(op), c.expected) << "B keeps its place, now negated; A is appended";
    EXPECT_EQ(Tags(other), Texts{"B"}) << "only active objects change";
    // One press records one undo step with one small change for the one changed object, and sends
    // a single EVENT_NONE.
    ASSERT_EQ(UndoSteps(), 1u);
    EXPECT_EQ(host::UndoSteps(doc_)[0].entries.size(), 1u);
    EXPECT_EQ(host::UndoSteps(doc_)[0].entries[0].type, UNDO_CHANGE_SMALL);
    EXPECT_EQ(host::EventLog(), std::vector<LONG>{EVENT_NONE});
    EXPECT_TRUE(MessageBoxText().empty());
    op->Remove();
    other->Remove();
    BaseObject::Free(op);
    BaseObject::Free(other);
  }
}

TEST_F(NamedStructureDialogTest, AddingWithoutTextOrWithAFaultyTextChangesNothing) {
  GeDialog* dialog = OpenDialog();
  BaseObject* op = Named("object", "B");
  // With no active object the add returns TRUE even for an empty text. Once an object is selected
  // an empty text returns FALSE, with no message box.
  EXPECT_EQ(Press(dialog, IDC_NS_ADD_TO_FIRST_TAG, "A"), TRUE) << "no active object: nothing to do";
  EXPECT_EQ(Press(dialog, IDC_NS_ADD_TO_FIRST_TAG, ""), TRUE) << "nor with an empty text";
  Select(op);
  host::ClearEventLog();
  EXPECT_EQ(Press(dialog, IDC_NS_ADD_TO_FIRST_TAG, ""), FALSE);
  EXPECT_TRUE(MessageBoxText().empty());
  // A text that fails to parse returns FALSE and shows the syntax box once, for adding and
  // removing alike.
  EXPECT_EQ(Press(dialog, IDC_NS_ADD_TO_NEW_TAG, "A & C"), FALSE);
  EXPECT_EQ(MessageBoxText(), Texts{Resource(IDS_NS_NAMELIST_SYNTAX)});
  EXPECT_EQ(Press(dialog, IDC_NS_REMOVE, "B ~"), FALSE);
  EXPECT_EQ(MessageBoxText(), Texts{Resource(IDS_NS_NAMELIST_SYNTAX)});
  EXPECT_EQ(Press(dialog, IDC_NS_REMOVE, ""), FALSE);
  EXPECT_TRUE(MessageBoxText().empty());
  // None of these presses changed the tag, recorded undo or sent events.
  EXPECT_EQ(Tags(op), Texts{"B"});
  EXPECT_EQ(UndoSteps(), 0u);
  EXPECT_TRUE(host::EventLog().empty());
}

TEST_F(NamedStructureDialogTest, AnObjectWhoseNamesCannotBeReadIsLeftUnchanged) {
  GeDialog* dialog = OpenDialog();
  BaseObject* faulty = Named("faulty", "B & C");
  BaseObject* fine = Named("fine", "C");
  Select(faulty);
  Select(fine);
  // The faulty object cannot be read, so it is skipped with one IDS_NS_NAMES_NOT_READ box. The
  // fine object still gets A appended in quoted form.
  EXPECT_EQ(Press(dialog, IDC_NS_ADD_TO_FIRST_TAG, "A"), TRUE);
  EXPECT_EQ(MessageBoxText(), Texts{Resource(IDS_NS_NAMES_NOT_READ)});
  EXPECT_EQ(Tags(faulty), Texts{"B & C"}) << "the names it could read are not written back alone";
  EXPECT_EQ(Tags(fine), Texts{"\"C\" \"A\""});
  // The unary plus turns each captureless lambda into a plain function pointer, so all three share
  // one type in the initializer list.
  for (auto action : {+[] { return RemoveNameFromAllObjects("B"); }, +[] { return AddNameToActiveObjects("B", TRUE); },
                      +[] { return ExcludeNameFromActiveObjects("B"); }}) {
    headless::ClearCaptures();
    // The one-name actions also return TRUE, show the same box once each and leave the faulty tag
    // unchanged.
    EXPECT_TRUE(action());
    EXPECT_EQ(MessageBoxText(), Texts{Resource(IDS_NS_NAMES_NOT_READ)});
    EXPECT_EQ(Tags(faulty), Texts{"B & C"});
  }
}

TEST_F(NamedStructureDialogTest, RemovingNamesTakesOnlyThoseWithTheSameNegation) {
  GeDialog* dialog = OpenDialog();
  struct Case {
    const char* held;
    const char* removed;
    Texts left;
  };
  const Case cases[] = {
      {"B C", "!B", {"\"B\" \"C\""}},
      {"B C", "B", {"\"C\""}},
      {"!B C", "!B", {"\"C\""}},
      {"B", "B", {}},
  };
  for (const Case& c : cases) {
    // Removal covers every object, not only active ones: op is neither selected nor active here.
    BaseObject* op = Named("object", c.held, Named("parent", ""));
    // !B does not remove a plain B. The object still held the name, so its text is rewritten in
    // quoted form, as in the first case.
    EXPECT_EQ(Press(dialog, IDC_NS_REMOVE, c.removed), TRUE) << c.removed;
    // In the last case B was the only name, so the tag is deleted and Tags comes back empty.
    EXPECT_EQ(Tags(op), c.left) << c.held << " - " << c.removed << ": a tag left without names goes";
    EXPECT_TRUE(MessageBoxText().empty());
    BaseObject* parent = op->GetUp();
    parent->Remove();
    BaseObject::Free(parent);
  }
}

TEST_F(NamedStructureDialogTest, RemovingALayersQuotedNameRemovesItNegatedOrNot) {
  BaseObject* plain = Named("plain", "arm leg");
  BaseObject* negated = Named("negated", "!arm", plain);
  BaseObject* none = Named("none", "leg");
  // A quoted single name is removed whether it is negated or not. The negated object loses its
  // only tag.
  EXPECT_TRUE(RemoveNameFromAllObjects("\"arm\""));
  EXPECT_EQ(Tags(plain), Texts{"\"leg\""});
  EXPECT_TRUE(Tags(negated).empty());
  EXPECT_EQ(Tags(none), Texts{"leg"}) << "an object without the name is not rewritten";
  ASSERT_EQ(UndoSteps(), 1u);
  // Two objects changed, so the one undo step holds two entries. The object without arm adds none
  // and keeps its unquoted text.
  EXPECT_EQ(host::UndoSteps(doc_)[0].entries.size(), 2u);
  EXPECT_EQ(host::EventLog(), std::vector<LONG>{EVENT_NONE});
}

TEST_F(NamedStructureDialogTest, AddingAndExcludingOneNameSetsItsNegation) {
  struct Case {
    const char* held;
    bool exclude;
    Texts expected;
    size_t undoEntries;
  };
  const Case cases[] = {
      {"", false, {"\"arm\""}, 1}, {"!arm leg", false, {"\"arm\" \"leg\""}, 1}, {"arm", false, {"arm"}, 0},
      {"", true, {"!\"arm\""}, 1}, {"arm leg", true, {"!\"arm\" \"leg\""}, 1},  {"!arm", true, {"!arm"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.held) + (c.exclude ? " exclude" : " add"));
    BaseObject* op = Named("object", c.held);
    doc_->SetActiveObject(op);
    host::ClearUndoSteps(doc_);
    EXPECT_TRUE(c.exclude ? ExcludeNameFromActiveObjects("\"arm\"") : AddNameToActiveObjects("arm", TRUE));
    EXPECT_EQ(Tags(op), c.expected);
    // Even when no object changed, the action still records one undo step, with zero entries.
    ASSERT_EQ(UndoSteps(), 1u);
    EXPECT_EQ(host::UndoSteps(doc_)[0].entries.size(), c.undoEntries);
    op->Remove();
    BaseObject::Free(op);
  }
  host::ClearUndoSteps(doc_);
  // With no active object the action returns TRUE and records no undo step.
  EXPECT_TRUE(AddNameToActiveObjects("arm", TRUE)) << "no active object";
  EXPECT_EQ(UndoSteps(), 0u);
}

TEST_F(NamedStructureDialogTest, EditorAndRenderCannotBothBeOff) {
  GeDialog* dialog = OpenDialog();
  // Turning the editor off while render is off switches render on, so the two cannot both be off.
  EXPECT_EQ(headless::ClickGadget(dialog, IDC_NS_VIS_EDITOR), TRUE);
  EXPECT_FALSE(Checked(dialog, IDC_NS_VIS_EDITOR));
  EXPECT_TRUE(Checked(dialog, IDC_NS_VIS_RENDER)) << "render came on";
  EXPECT_EQ(headless::ClickGadget(dialog, IDC_NS_VIS_RENDER), TRUE);
  // Turning render off while the editor is off switches the editor back on.
  EXPECT_TRUE(Checked(dialog, IDC_NS_VIS_EDITOR)) << "unchecking render while editor is off turns editor on";
  EXPECT_FALSE(Checked(dialog, IDC_NS_VIS_RENDER));
  EXPECT_EQ(headless::ClickGadget(dialog, IDC_NS_VIS_RENDER), TRUE);
  EXPECT_TRUE(Checked(dialog, IDC_NS_VIS_EDITOR) && Checked(dialog, IDC_NS_VIS_RENDER)) << "both may be on";
}

TEST_F(NamedStructureDialogTest, RadioBoxesExcludeEachOtherAndTheSelectionModeEnablesItsOptions) {
  GeDialog* dialog = OpenDialog();
  const LONG visibility[] = {IDC_NS_VIS_SHOW_HIDE_OTHERS,
                             IDC_NS_VIS_HIDE_SHOW_OTHERS,
                             IDC_NS_VIS_SHOW,
                             IDC_NS_VIS_HIDE,
                             IDC_NS_VIS_UNDEFINED,
                             IDC_NS_VIS_TOGGLE};
  for (LONG clicked : {IDC_NS_VIS_TOGGLE, IDC_NS_VIS_HIDE, IDC_NS_VIS_SHOW_HIDE_OTHERS}) {
    EXPECT_EQ(headless::ClickGadget(dialog, clicked), TRUE);
    // Each click leaves only the clicked radio of the visibility group checked.
    for (LONG id : visibility) EXPECT_EQ(Checked(dialog, id), id == clicked) << clicked << " " << id;
  }
  const struct {
    LONG clicked;
    bool keepEnabled, respectEnabled;
  } modes[] = {
      {IDC_NS_SEL_DESELECT, false, false},
      {IDC_NS_SEL_SELECT, true, false},
      {IDC_NS_SEL_UNFOLD, false, true},
      {IDC_NS_SEL_SELECT_UNFOLD, true, true},
  };
  const LONG selection[] = {IDC_NS_SEL_SELECT_UNFOLD, IDC_NS_SEL_SELECT, IDC_NS_SEL_UNFOLD, IDC_NS_SEL_DESELECT};
  for (const auto& mode : modes) {
    EXPECT_EQ(headless::ClickGadget(dialog, mode.clicked), TRUE);
    // The Keep box is enabled only for the two modes that select, and Respect-blocking only for
    // the two that unfold.
    for (LONG id : selection) EXPECT_EQ(Checked(dialog, id), id == mode.clicked) << mode.clicked << " " << id;
    EXPECT_EQ(headless::IsGadgetEnabled(dialog, IDC_NS_SEL_KEEP), mode.keepEnabled) << mode.clicked;
    EXPECT_EQ(headless::IsGadgetEnabled(dialog, IDC_NS_SEL_RESPECT_BLOCK), mode.respectEnabled) << mode.clicked;
  }
  // value_or(TRUE) accepts either no result or TRUE for a gadget that the dialog does not handle.
  EXPECT_EQ(headless::ClickGadget(dialog, 11101).value_or(TRUE), TRUE) << "other gadgets answer TRUE";
}

TEST_F(NamedStructureDialogTest, SetExpressionFillsTheGadgetsFromALayer) {
  CNamedStructureDialog* dialog = GetNamedStructureDialog(TRUE);
  ASSERT_NE(dialog, nullptr);
  NSDialogValues values;
  values.visibilityChoice = NSVisibilityChoice::Hide;
  values.selectionChoice = NSSelectionChoice::Select;
  values.visibility.scope = NSScope::ActiveBranches;
  values.visibility.respectBlocking = FALSE;
  values.visibility.ownOnly = TRUE;
  values.editor = FALSE;
  values.render = TRUE;
  values.selection.scope = NSScope::ActiveBranches;
  values.selection.respectBlocking = FALSE;
  values.selection.ownOnly = TRUE;
  values.keepSelection = TRUE;
  // SetExpression writes the text and every box and radio from the values, without going through
  // clicks.
  dialog->SetExpression("arm | leg", values);
  EXPECT_EQ(headless::Utf8(headless::GadgetText(dialog, IDC_NS_TEXT)), "arm | leg");
  const struct {
    LONG id;
    bool checked;
  } states[] = {
      {IDC_NS_VIS_HIDE, true},
      {IDC_NS_VIS_SHOW_HIDE_OTHERS, false},
      {IDC_NS_VIS_WHOLE_DOCUMENT, false},
      {IDC_NS_VIS_RESPECT_BLOCK, false},
      {IDC_NS_VIS_OWN_ONLY, true},
      {IDC_NS_VIS_EDITOR, false},
      {IDC_NS_VIS_RENDER, true},
      {IDC_NS_SEL_SELECT, true},
      {IDC_NS_SEL_SELECT_UNFOLD, false},
      {IDC_NS_SEL_WHOLE_DOCUMENT, false},
      {IDC_NS_SEL_RESPECT_BLOCK, false},
      {IDC_NS_SEL_OWN_ONLY, true},
      {IDC_NS_SEL_KEEP, true},
  };
  for (const auto& state : states) EXPECT_EQ(Checked(dialog, state.id), state.checked) << state.id;
  // Respect-blocking stays enabled although the Select mode would disable it on a click, because
  // SetExpression changes values only.
  EXPECT_TRUE(headless::IsGadgetEnabled(dialog, IDC_NS_SEL_RESPECT_BLOCK)) << "enabling is left alone";

  const struct {
    NSVisibilityChoice visibility;
    NSSelectionChoice selection;
    LONG visibilityBox, selectionBox;
  } choices[] = {
      {NSVisibilityChoice::Show, NSSelectionChoice::SelectAndUnfold, IDC_NS_VIS_SHOW, IDC_NS_SEL_SELECT_UNFOLD},
      {NSVisibilityChoice::Toggle, NSSelectionChoice::Deselect, IDC_NS_VIS_TOGGLE, IDC_NS_SEL_DESELECT},
      {NSVisibilityChoice::ShowHideOthers, NSSelectionChoice::None, IDC_NS_VIS_SHOW_HIDE_OTHERS, 0},
      {NSVisibilityChoice::HideShowOthers, NSSelectionChoice::Unfold, IDC_NS_VIS_HIDE_SHOW_OTHERS, IDC_NS_SEL_UNFOLD},
      {NSVisibilityChoice::None, NSSelectionChoice::None, 0, 0},
  };
  for (const auto& c : choices) {
    NSDialogValues chosen;
    chosen.visibilityChoice = c.visibility;
    chosen.selectionChoice = c.selection;
    dialog->SetExpression("x", chosen);
    // These loops rely on each radio group's ids being consecutive, from SHOW_HIDE_OTHERS to
    // TOGGLE and from SELECT_UNFOLD to DESELECT. A None choice leaves every radio of its group
    // unchecked.
    for (LONG id = IDC_NS_VIS_SHOW_HIDE_OTHERS; id <= IDC_NS_VIS_TOGGLE; ++id)
      EXPECT_EQ(Checked(dialog, id), id == c.visibilityBox) << c.visibilityBox << " " << id;
    for (LONG id = IDC_NS_SEL_SELECT_UNFOLD; id <= IDC_NS_SEL_DESELECT; ++id)
      EXPECT_EQ(Checked(dialog, id), id == c.selectionBox) << c.selectionBox << " " << id;
  }
}

TEST_F(NamedStructureDialogTest, ApplyingTheVisibilityUsesTheChosenModeAndScope) {
  GeDialog* dialog = OpenDialog();
  BaseObject* arm = Named("arm", "arm");
  BaseObject* leg = Named("leg", "leg");
  BaseObject* hand = Named("hand", "arm", leg);
  struct Case {
    LONG radio;
    bool render;
    bool wholeDocument;
    std::string arm, leg, hand;
  };
  const Case cases[] = {
      {IDC_NS_VIS_SHOW_HIDE_OTHERS, false, true, "02", "12", "02"},
      {IDC_NS_VIS_HIDE_SHOW_OTHERS, true, true, "11", "00", "11"},
      {IDC_NS_VIS_HIDE, false, true, "12", "22", "12"},
      {IDC_NS_VIS_UNDEFINED, false, true, "22", "22", "22"},
      {IDC_NS_VIS_HIDE, true, false, "22", "22", "11"},  // only the active leg's branch
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radio);
    for (BaseObject* op : {arm, leg, hand}) {
      op->SetMode(OBJECT_MODE_EDITOR, MODE_UNDEF);
      op->SetMode(OBJECT_MODE_RENDER, MODE_UNDEF);
    }
    doc_->SetActiveObject(leg);
    host::ClearUndoSteps(doc_);
    dialog->SetBool(IDC_NS_VIS_RENDER, c.render);
    dialog->SetBool(IDC_NS_VIS_WHOLE_DOCUMENT, c.wholeDocument);
    // The radio is clicked before the apply so its enabling rules run. The render and scope boxes
    // are set directly just before it.
    ASSERT_EQ(headless::ClickGadget(dialog, c.radio), TRUE);
    EXPECT_EQ(Press(dialog, IDC_NS_VIS_APPLY, "arm"), TRUE);
    EXPECT_EQ(Modes(arm), c.arm);
    EXPECT_EQ(Modes(leg), c.leg);
    EXPECT_EQ(Modes(hand), c.hand);
    EXPECT_EQ(UndoSteps(), 1u);
    EXPECT_TRUE(MessageBoxText().empty());
  }
}

TEST_F(NamedStructureDialogTest, WithNoVisibilityRadioSetApplyingShowsWithoutAffectingOthers) {
  CNamedStructureDialog* dialog = GetNamedStructureDialog(TRUE);
  BaseObject* arm = Named("arm", "arm");
  BaseObject* leg = Named("leg", "leg");
  NSDialogValues values;
  values.visibilityChoice = NSVisibilityChoice::None;
  values.render = TRUE;
  // The dialog is got with TRUE and filled by SetExpression rather than opened by command, and its
  // apply still works.
  dialog->SetExpression("arm", values);
  EXPECT_EQ(headless::ClickGadget(dialog, IDC_NS_VIS_APPLY), TRUE);
  // With no visibility radio set, the matching objects are shown in both modes, since render is
  // on, and the others keep their undefined modes.
  EXPECT_EQ(Modes(arm), "00");
  EXPECT_EQ(Modes(leg), "22") << "others are left alone";
}

TEST_F(NamedStructureDialogTest, ApplyingTheSelectionSelectsOrDeselectsTheMatchingObjects) {
  GeDialog* dialog = OpenDialog();
  BaseObject* body = Named("body", "body");
  BaseObject* arm = Named("arm", "arm", body);
  BaseObject* leg = Named("leg", "leg");
  BaseObject* foot = Named("foot", "arm", leg);
  struct Case {
    LONG radio;
    bool wholeDocument, keep;
    BaseObject* active;
    bool body, arm, leg, foot;
  };
  const Case cases[] = {
      {IDC_NS_SEL_SELECT_UNFOLD, true, false, leg, false, true, false, true},
      {IDC_NS_SEL_SELECT, true, true, leg, false, true, true, true},
      {IDC_NS_SEL_DESELECT, true, false, arm, false, false, false, false},  // deselecting keeps the selection
      // The active leg's branch is walked although the selection is cleared.
      {IDC_NS_SEL_SELECT, false, false, leg, false, false, false, true},
      {IDC_NS_SEL_UNFOLD, true, false, body, true, false, false, false},  // unfolding keeps the selection
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radio);
    doc_->SetActiveObject(c.active);
    ASSERT_EQ(headless::ClickGadget(dialog, c.radio), TRUE);
    dialog->SetBool(IDC_NS_SEL_WHOLE_DOCUMENT, c.wholeDocument);
    dialog->SetBool(IDC_NS_SEL_KEEP, c.keep);
    host::ClearEventLog();
    EXPECT_EQ(Press(dialog, IDC_NS_SEL_APPLY, "arm"), TRUE);
    EXPECT_EQ(Active(body), c.body);
    EXPECT_EQ(Active(arm), c.arm);
    EXPECT_EQ(Active(leg), c.leg);
    EXPECT_EQ(Active(foot), c.foot);
    // Each apply sends one EVENT_NONE and records no undo, unlike the visibility and name actions.
    EXPECT_EQ(host::EventLog(), std::vector<LONG>{EVENT_NONE});
    EXPECT_EQ(UndoSteps(), 0u) << "selection records no undo";
  }
}

TEST_F(NamedStructureDialogTest, AnEmptyOrFaultyExpressionChangesNothing) {
  GeDialog* dialog = OpenDialog();
  BaseObject* arm = Named("arm", "arm");
  BaseObject* leg = Named("leg", "leg");
  Select(leg);
  struct Case {
    const char* text;
    bool message;
  };
  for (const Case& c : {Case{"", false}, Case{"arm |", true}, Case{"(arm", true}}) {
    for (LONG button : {IDC_NS_VIS_APPLY, IDC_NS_SEL_APPLY}) {
      SCOPED_TRACE(std::string(c.text) + " " + std::to_string(button));
      // An empty expression returns FALSE silently, while an unfinished one returns FALSE with one
      // message box. This holds for both apply buttons.
      EXPECT_EQ(Press(dialog, button, c.text), FALSE);
      EXPECT_EQ(MessageBoxText().size(), c.message ? 1u : 0u);
    }
  }
  EXPECT_EQ(Modes(arm), "22");
  EXPECT_FALSE(Active(arm));
  // The faulty texts were caught before any walk, so leg's selection was not cleared and no modes
  // changed.
  EXPECT_TRUE(Active(leg)) << "the selection is not cleared";
  EXPECT_EQ(UndoSteps(), 0u);
  EXPECT_TRUE(host::EventLog().empty());
}

TEST_F(NamedStructureDialogTest, AFailedWalkIsShownOnceForTheWholeDocumentAndOncePerActiveObject) {
  BaseObject* first = Named("first", "arm & leg");
  BaseObject* second = Named("second", "arm & leg");
  Named("fine", "arm");
  Select(first);
  Select(second);
  struct Case {
    NSScope scope;
    size_t messages;
  };
  for (const Case& c : {Case{NSScope::WholeDocument, 1}, Case{NSScope::ActiveBranches, 2}}) {
    headless::ClearCaptures();
    NSVisibilityRequest hide;
    hide.mode = NS_VISIBILITY_HIDE;
    hide.walk.scope = c.scope;
    // The actions still return TRUE. The failure box comes once for a whole-document walk, but
    // once per active object when active branches are walked.
    EXPECT_TRUE(SetVisibilityByExpression("arm", hide));
    EXPECT_EQ(MessageBoxText(), Texts(c.messages, Resource(IDS_NS_VISIBILITY_FAILED)));
    headless::ClearCaptures();
    NSSelectionRequest select;
    select.keepSelection = TRUE;
    select.walk.scope = c.scope;
    EXPECT_TRUE(SelectByExpression("arm", select));
    EXPECT_EQ(MessageBoxText(), Texts(c.messages, Resource(IDS_NS_SELECTION_FAILED)));
  }
}

TEST_F(NamedStructureDialogTest, WithoutADocumentEveryActionFailsSilently) {
  // With no active document every action returns FALSE before showing anything or sending events.
  host::SetActiveDocument(nullptr);
  headless::ClearCaptures();
  EXPECT_FALSE(AddNamesToActiveObjects("a", TRUE));
  EXPECT_FALSE(RemoveNamesFromAllObjects("a"));
  EXPECT_FALSE(RemoveNameFromAllObjects("a"));
  EXPECT_FALSE(AddNameToActiveObjects("a", TRUE));
  EXPECT_FALSE(ExcludeNameFromActiveObjects("a"));
  EXPECT_FALSE(SetVisibilityByExpression("a", NSVisibilityRequest()));
  EXPECT_FALSE(SelectByExpression("a", NSSelectionRequest()));
  EXPECT_TRUE(MessageBoxText().empty());
  EXPECT_TRUE(host::EventLog().empty());
}

TEST_F(NamedStructureDialogTest, WithoutMemoryForTheActiveObjectsOrANameListTheActionsStop) {
  BaseObject* op = Named("object", "B");
  Select(op);
  // The first allocation is the one that takes the active objects, so the add stops before any
  // change.
  host::FailNthAllocation(1);
  EXPECT_FALSE(AddNamesToActiveObjects("A", TRUE)) << "the active objects cannot be taken";
  // The parse comes first; the allocation after its blocks takes the active objects.
  const int64_t before = host::TotalAllocations();
  ParseCode error = PARSE_OK;
  ParseExpression("B", PARSENODE_CLASS_NSID, &error);
  // The allocations of a parse of "B" are counted first, so the failure lands on the first
  // allocation after parsing.
  host::FailNthAllocation(host::TotalAllocations() - before + 1);
  NSSelectionRequest request;
  request.walk.scope = NSScope::ActiveBranches;
  // The selection walk stops before clearing anything, and without a message box.
  EXPECT_FALSE(SelectByExpression("B", request));
  EXPECT_TRUE(Active(op)) << "nothing was cleared";
  EXPECT_TRUE(MessageBoxText().empty());
  host::FailNthAllocation(1);
  // Here the first allocation is the parsed name list, and its failure shows the no-memory box
  // while leaving the tag as it was.
  EXPECT_FALSE(RemoveNamesFromAllObjects("B")) << "the parsed list cannot be made";
  EXPECT_EQ(MessageBoxText(), Texts{Resource(IDS_NS_NAMELIST_NO_MEMORY)});
  EXPECT_EQ(Tags(op), Texts{"B"});
  EXPECT_EQ(UndoSteps(), 0u);
}

TEST_F(NamedStructureDialogTest, WhereverMemoryRunsOutAnObjectKeepsAllItsOldNamesOrGetsAllTheNew) {
  const Texts before{"B C"};
  const Texts after{"!\"B\" \"C\"", "\"A\""};
  auto addTo = [this](int64_t failing) {
    BaseObject* op = Named("object", "B C");
    doc_->SetActiveObject(op);
    headless::ClearCaptures();
    host::FailNthAllocation(failing);
    // FALSE puts the new names into a new tag, which gives the "after" texts: B negated in the old
    // tag and A in a new one.
    AddNamesToActiveObjects("A !B", FALSE);
    host::FailNthAllocation(0);
    return op;
  };
  const int64_t start = host::TotalAllocations();
  ASSERT_EQ(Tags(addTo(0)), after);
  // The count is the number of allocations a full successful add makes. Each one is then made to
  // fail in turn.
  const int64_t count = host::TotalAllocations() - start;
  std::set<std::string> shown;
  for (int64_t n = 1; n <= count; ++n) {
    const Texts tags = Tags(addTo(n));
    // Wherever the failure lands, the object ends with all its old names or all the new ones,
    // never a mix.
    EXPECT_TRUE(tags == before || tags == after) << n;
    for (const std::string& message : MessageBoxText()) shown.insert(message);
  }
  for (LONG message : {IDS_NS_NAMELIST_NO_MEMORY, IDS_NS_NAMES_NOT_WRITTEN})
    EXPECT_EQ(shown.count(Resource(message)), 1u) << message;
}

}  // namespace
