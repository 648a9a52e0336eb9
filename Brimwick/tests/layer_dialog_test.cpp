/*
 * Drives the layer dialog headlessly on top of the shared storage-list dialog fixture. A layer is
 * a name, an expression and a simple flag, and the layers are kept in a layer storage tag. The
 * dialog links to the active storage tag, shows its layers with a kind column and button columns,
 * and writes changes back to the tag. The tests cover linking and refreshing, the column buttons
 * that set editor visibility and selection, new and edited layers through the modal entry dialog,
 * and the name, protection, clipboard, move, delete and generate actions. They also cover how
 * these actions refuse without a link or without exactly one selected line, and what happens when
 * an allocation fails.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "headless/dialog_simulator.h"
#include "host/commands.h"
#include "host/documents.h"
#include "host/memory_control.h"
#include "host/registry.h"
#include "host/string_codec.h"
#include "host/undo.h"
#include "organiser/BrimwickIds.h"
#include "organiser/EnterLayerDialog.h"
#include "organiser/LayerDialog.h"
#include "organiser/NamedStructureDialog.h"
#include "storage_list_dialog_fixture.h"

namespace {

using Texts = std::vector<std::string>;

// The headless host makes only plug-in tags; the host's protection tag is
// stood in for by a plain tag of its type.
NodeData* AllocProtectionTag() { return NewObj<TagData>(); }

class LayerDialogTest : public StorageListDialogTest {
 protected:
  LayerDialogTest() : StorageListDialogTest(ID_LAYERDIALOG, IDC_LAYER_LIST, LAYER_LINE_INDEX) {}

  void SetUp() override {
    StorageListDialogTest::SetUp();
    // Registers the protection tag type so that the protect actions can create such tags on the
    // headless host.
    host::Registry::Get().RegisterTag({Tprotection, "Protection", 0, AllocProtectionTag, "", "", 0, nullptr});
  }

  // A storage tag on a new object with layers given as "+name|expression"
  // (simple) or "-name|expression".
  BaseTag* StorageTag(const Texts& layers, const std::string& object = "store") {
    BaseTag* tag = headless::AddTag(Add(object), ID_LAYERSTORAGETAG);
    EXPECT_NE(tag, nullptr);
    CLayerList list;
    for (const std::string& text : layers) {
      CLayerNode* layer = NewObj<CLayerNode>();
      // The text is split at the first '|' only, so the expression may hold bars of its own, as in
      // "-Limbs|Arm | Leg".
      const size_t bar = text.find('|');
      layer->simple = text[0] == '+';
      layer->name = host::FromUtf8(text.substr(1, bar - 1));
      layer->expression = host::FromUtf8(text.substr(bar + 1));
      list.layers.Append(layer);
    }
    // The layers are written through CLayerList itself, so the tag holds exactly what the dialog
    // reads back.
    list.WriteToContainer(*tag->GetDataInstance());
    return tag;
  }
  // An object with one NamedStructureTag holding names (none for "").
  BaseObject* Named(const std::string& name, const std::string& names, BaseObject* parent = nullptr) {
    BaseObject* op = Add(name, parent);
    if (names.empty()) return op;
    BaseTag* tag = headless::AddTag(op, ID_NAMEDSTRUCTURETAG);
    tag->GetDataInstance()->SetString(NAMEDSTRUCTURETAG_NAMES, host::FromUtf8(names));
    return op;
  }
  static std::string Names(BaseObject* op) {
    std::string text;
    // Joins the names of every NamedStructureTag on the object, in tag order.
    for (BaseTag* tag = op->GetFirstTag(); tag; tag = tag->GetNext())
      if (tag->GetType() == ID_NAMEDSTRUCTURETAG)
        text += headless::Utf8(tag->GetDataInstance()->GetString(NAMEDSTRUCTURETAG_NAMES));
    return text;
  }
  static LONG Protections(BaseObject* op) {
    LONG count = 0;
    for (BaseTag* tag = op->GetFirstTag(); tag; tag = tag->GetNext()) count += tag->GetType() == Tprotection;
    return count;
  }

  // The view's lines as "+name" or "-name" by the kind column.
  Texts Shown(GeDialog* dialog) const {
    Texts lines;
    for (const BaseContainer& data : LineData(dialog)) {
      const std::string kind = headless::Utf8(data.GetString(LAYER_COLUMN_KIND));
      EXPECT_TRUE(kind == Text(IDS_LAYER_SIMPLE) || kind == Text(IDS_LAYER_NOT_SIMPLE)) << kind;
      lines.push_back((kind == Text(IDS_LAYER_SIMPLE) ? "+" : "-") + headless::Utf8(data.GetString(LAYER_COLUMN_NAME)));
    }
    return lines;
  }
  // The tag's layers as "+name|expression" or "-name|expression".
  static Texts Stored(BaseTag* tag) {
    CLayerList list;
    // Reads the layers back from the tag's container, not from the dialog, so a check sees what
    // was actually written.
    list.ReadFromContainer(*tag->GetDataInstance());
    Texts layers;
    for (CLayerNode* layer = static_cast<CLayerNode*>(list.layers.GetFirst()); layer; layer = layer->GetNext())
      layers.push_back((layer->simple ? "+" : "-") + headless::Utf8(layer->name) + "|" +
                       headless::Utf8(layer->expression));
    return layers;
  }
  // Queues the answer for the next modal layer entry: it fills in the name, the expression and the
  // add-to-active box, then closes the entry with button, IDC_OK by default.
  static void Answer(const char* name, const char* expression, Bool add = FALSE, LONG button = IDC_OK) {
    headless::AnswerNextModalDialog([=](GeDialog& dialog) {
      dialog.SetString(IDC_ENTERLAYER_NAME, host::FromUtf8(name));
      dialog.SetString(IDC_ENTERLAYER_EXPRESSION, host::FromUtf8(expression));
      dialog.SetBool(IDC_ENTERLAYER_ADD, add);
      return button;
    });
  }
  static void ClickColumn(GeDialog* dialog, LONG line, LONG column) {
    ASSERT_EQ(headless::ClickListButton(dialog, IDC_LAYER_LIST, line, column), TRUE);
  }
};

TEST_F(LayerDialogTest, TheCommandOpensTheDialogOnTheActiveStorageTag) {
  BaseTag* tag = StorageTag({"+Arm|\"Arm\"", "-Limbs|Arm | Leg"});
  GeDialog* dialog = Open(tag);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsOpen());
  EXPECT_EQ(dialog, GetLayerDialog(FALSE));
  EXPECT_EQ(Shown(dialog), (Texts{"+Arm", "-Limbs"}));
  SimpleListView* view = View(dialog);
  // The list allows several lines to be selected.
  EXPECT_EQ(view->GetProperty(LISTVIEW_PROPERTY_MULTIPLE), 1);
  const BaseContainer& layout = view->GetLayout();
  EXPECT_EQ(layout.GetLong(LAYER_COLUMN_NAME), LISTVIEW_COLUMN_TEXT);
  EXPECT_EQ(layout.GetLong(LAYER_COLUMN_KIND), LISTVIEW_COLUMN_TEXT);
  BaseContainer line;
  LONG id = 0;
  ASSERT_TRUE(view->GetItemLine(0, &id, &line));
  // The text of each button column is the resource string at 11151 plus the column's offset from
  // LAYER_COLUMN_SHOW.
  for (LONG column = LAYER_COLUMN_SHOW; column <= LAYER_COLUMN_DESELECT; ++column) {
    EXPECT_EQ(layout.GetLong(column), LISTVIEW_COLUMN_BUTTON) << column;
    EXPECT_EQ(headless::Utf8(line.GetString(column)), Text(11151 + column - LAYER_COLUMN_SHOW)) << column;
  }
  // With no line selected, every single-line action is disabled and only New is enabled.
  for (LONG gadget : {IDC_LAYER_UP, IDC_LAYER_DOWN, IDC_LAYER_DELETE, IDC_LAYER_EDIT, IDC_LAYER_SHOW_STRUCTURE,
                      IDC_LAYER_ADD_NAME, IDC_LAYER_EXCLUDE_NAME})
    EXPECT_FALSE(headless::IsGadgetEnabled(dialog, gadget)) << gadget;
  EXPECT_TRUE(headless::IsGadgetEnabled(dialog, IDC_LAYER_NEW));

  ASSERT_TRUE(headless::CloseDialog(dialog));
  // Run again without a document, the command reopens the kept instance, which still shows the
  // same layers, and the tag keeps them too.
  EXPECT_TRUE(host::ExecuteCommand(ID_LAYERDIALOG, nullptr));
  EXPECT_EQ(headless::FindDialog(ID_LAYERDIALOG), dialog) << "closing keeps the instance";
  EXPECT_EQ(Shown(dialog), (Texts{"+Arm", "-Limbs"}));
  EXPECT_EQ(Stored(tag), (Texts{"+Arm|\"Arm\"", "-Limbs|Arm | Leg"}));
}

TEST_F(LayerDialogTest, TheMenuBarHoldsTheListAndLayerEntries) {
  GeDialog* dialog = Open(nullptr);
  const std::vector<host::MenuItem>& menu = headless::DialogMenu(dialog);
  ASSERT_EQ(menu.size(), 2u);
  // Maps each menu entry to its id, and a separator to 0, so the order can be compared in one
  // step.
  auto ids = [](const host::MenuItem& sub) {
    Lines result;
    for (const host::MenuItem& item : sub.items)
      result.push_back(item.kind == host::MenuItem::Kind::Separator ? 0 : item.id);
    return result;
  };
  EXPECT_EQ(headless::Utf8(menu[0].text), Text(11032));
  EXPECT_EQ(ids(menu[0]), (Lines{11033, 11035, 11034, 11036, 11037, 11038, 11039, 0, 11040, 11041, 11042, 11043, 0,
                                 11166, 0, 11044, 11045}));
  EXPECT_EQ(headless::Utf8(menu[1].text), Text(11167));
  EXPECT_EQ(ids(menu[1]), (Lines{11168, 11169, 11170, 11171, 11172, 0, 11173, 11174}));
}

TEST_F(LayerDialogTest, RestoringTheLayoutReopensTheDialogForItsOwnIdOnly) {
  host::WindowLayout other{ID_POSEDIALOG, 0};
  // A layout saved under another command's id does not open this dialog.
  EXPECT_FALSE(host::RestoreCommandLayout(ID_LAYERDIALOG, &other));
  host::WindowLayout own{ID_LAYERDIALOG, 0};
  EXPECT_TRUE(host::RestoreCommandLayout(ID_LAYERDIALOG, &own));
  ASSERT_NE(headless::FindDialog(ID_LAYERDIALOG), nullptr);
  EXPECT_TRUE(headless::FindDialog(ID_LAYERDIALOG)->IsOpen());
}

TEST_F(LayerDialogTest, ARefreshFollowsTheOneActiveStorageTag) {
  BaseTag* first = StorageTag({"+Arm|\"Arm\""}, "first");
  BaseTag* second = StorageTag({"+Leg|\"Leg\"", "+Hand|\"Hand\""}, "second");
  GeDialog* dialog = Open(first);
  // Making the second tag active and sending a change event moves the link to it.
  doc_->SetActiveTag(second);
  headless::SendCoreMessage(EVMSG_CHANGE);
  EXPECT_EQ(Shown(dialog), (Texts{"+Leg", "+Hand"}));

  doc_->SetActiveObject(doc_->GetFirstObject());
  headless::SendCoreMessage(EVMSG_CHANGE);
  EXPECT_EQ(Shown(dialog), (Texts{"+Leg", "+Hand"})) << "an object selected instead keeps the linked tag";
  Click(dialog, IDC_LAYER_NEW);  // cancelled: no answer given
  EXPECT_TRUE(headless::MessageBoxText().empty()) << "the link still names the second tag";

  // The new active document does not hold the linked tag, so the view empties and New reports that
  // there is no storage tag.
  headless::NewActiveDocument();
  headless::SendCoreMessage(EVMSG_CHANGE);
  EXPECT_TRUE(Shown(dialog).empty()) << "the linked tag is not in the active document";
  Click(dialog, IDC_LAYER_NEW);
  EXPECT_EQ(headless::MessageBoxText(), Texts{Text(IDS_LAYER_NO_STORAGE_TAG)});
}

TEST_F(LayerDialogTest, AChangeEventReloadsOnlyAnEmptyListWhileReloadAlwaysDoes) {
  BaseTag* tag = StorageTag({"+Arm|\"Arm\""});
  GeDialog* dialog = Open(tag);
  StorageTag({"+Leg|\"Leg\""}, "template");
  // Rewrites the tag's first entry behind the dialog's back; a change event does not read again a
  // list that still has layers.
  tag->GetDataInstance()->SetString(LAYERSTORAGETAG_FIRST_ENTRY, "+Leg\x1f\"Leg\"");
  headless::SendCoreMessage(EVMSG_CHANGE);
  EXPECT_EQ(Shown(dialog), Texts{"+Arm"});
  Pick(dialog, IDM_RELOAD);
  EXPECT_EQ(Shown(dialog), Texts{"+Leg"});

  GetLayerList()->layers.Clear();
  tag->GetDataInstance()->SetString(LAYERSTORAGETAG_FIRST_ENTRY, "+Hand\x1f\"Hand\"");
  headless::SendCoreMessage(EVMSG_CHANGE);
  EXPECT_EQ(Shown(dialog), Texts{"+Hand"}) << "an empty list is always read again";
}

TEST_F(LayerDialogTest, WithoutALinkedTagTheListActionsRefuseAndTheColumnButtonsWork) {
  BaseObject* arm = Named("arm", "Arm");
  BaseTag* tag = StorageTag({"+Arm|\"Arm\""});
  GeDialog* dialog = Open(tag);
  // Removing and freeing the linked tag leaves the dialog with no tag to act on.
  tag->Remove();
  BaseTag::Free(tag);
  SelectLines(dialog, {0});

  const int modals = headless::ModalDialogsShown();
  // Each list and layer action answers only with the no-storage-tag message: no entry dialog opens
  // and no undo step is made.
  for (LONG id : std::initializer_list<LONG>{IDM_CUT, IDM_CUT_ADD, IDM_COPY, IDM_COPY_ADD, IDM_PASTE, IDM_DELETE,
                                             IDM_DELETE_ALL, IDM_MOVE_UP, IDM_MOVE_DOWN, IDM_MOVE_TO_TOP,
                                             IDM_MOVE_TO_BOTTOM, IDM_GENERATE_LAYERS, IDM_LAYER_NEW, IDM_LAYER_EDIT}) {
    headless::ClearCaptures();
    Pick(dialog, id);
    EXPECT_EQ(headless::MessageBoxText(), Texts{Text(IDS_LAYER_NO_STORAGE_TAG)}) << id;
  }
  EXPECT_EQ(headless::ModalDialogsShown(), modals);
  EXPECT_EQ(UndoSteps(), 0u);
  EXPECT_EQ(Shown(dialog), Texts{"+Arm"});

  headless::ClearCaptures();
  // The column buttons act on the objects that match the line's layer, which still works without
  // the tag.
  ClickColumn(dialog, 0, LAYER_COLUMN_HIDE);
  EXPECT_EQ(arm->GetMode(OBJECT_MODE_EDITOR), MODE_OFF);
  EXPECT_TRUE(headless::MessageBoxText().empty());
}

TEST_F(LayerDialogTest, UnlinkingEmptiesTheListWithoutWritingBack) {
  BaseTag* tag = StorageTag({"+Arm|\"Arm\""});
  GeDialog* dialog = Open(tag);
  // With no active tag, unlinking clears the view but leaves the layers stored in the tag
  // untouched.
  doc_->SetActiveTag(nullptr);
  Pick(dialog, IDM_UNLINK);
  EXPECT_TRUE(Shown(dialog).empty());
  EXPECT_EQ(Stored(tag), Texts{"+Arm|\"Arm\""});
  EXPECT_EQ(UndoSteps(), 0u);
  Pick(dialog, IDM_LAYER_NEW);
  EXPECT_EQ(headless::MessageBoxText(), Texts{Text(IDS_LAYER_NO_STORAGE_TAG)});
}

TEST_F(LayerDialogTest, TheColumnButtonsSetEditorVisibilityAndSelection) {
  BaseObject* arm = Named("arm", "Arm");
  BaseObject* leg = Named("leg", "Leg");
  BaseTag* tag = StorageTag({"+Arm|\"Arm\""});
  GeDialog* dialog = Open(tag);
  struct Case {
    LONG column;
    LONG editor;
  };
  // Each button sets only the editor mode of the objects the layer matches: arm follows it, while
  // arm's render mode and leg, which the layer does not match, stay MODE_UNDEF.
  for (const Case& c : {Case{LAYER_COLUMN_HIDE, MODE_OFF}, Case{LAYER_COLUMN_SHOW, MODE_ON},
                        Case{LAYER_COLUMN_UNDEFINED, MODE_UNDEF}}) {
    ClickColumn(dialog, 0, c.column);
    EXPECT_EQ(arm->GetMode(OBJECT_MODE_EDITOR), c.editor) << c.column;
    EXPECT_EQ(arm->GetMode(OBJECT_MODE_RENDER), MODE_UNDEF) << c.column;
    EXPECT_EQ(leg->GetMode(OBJECT_MODE_EDITOR), MODE_UNDEF) << c.column;
  }
  doc_->SetActiveObject(leg);
  ClickColumn(dialog, 0, LAYER_COLUMN_SELECT);
  EXPECT_TRUE(arm->GetBit(BIT_ACTIVE));
  EXPECT_FALSE(leg->GetBit(BIT_ACTIVE)) << "a new selection";
  doc_->SetActiveObject(leg, SELECTION_ADD);
  ClickColumn(dialog, 0, LAYER_COLUMN_DESELECT);
  EXPECT_FALSE(arm->GetBit(BIT_ACTIVE));
  EXPECT_TRUE(leg->GetBit(BIT_ACTIVE)) << "the rest of the selection is kept";
  BaseContainer missing;
  missing.SetLong(LISTVIEW_EVENT, LISTVIEW_EVENT_BUTTON);
  missing.SetLong(LISTVIEW_EVENT_LINE, 5);
  missing.SetLong(LISTVIEW_EVENT_COLUMN, LAYER_COLUMN_HIDE);
  ASSERT_EQ(headless::ClickGadget(dialog, IDC_LAYER_LIST, missing), TRUE);
  EXPECT_EQ(arm->GetMode(OBJECT_MODE_EDITOR), MODE_UNDEF) << "a line that does not exist does nothing";
}

TEST_F(LayerDialogTest, AListEventBeforeTheFirstLineDoesNothing) {
  BaseObject* arm = Named("arm", "Arm");
  BaseTag* tag = StorageTag({"+Arm|\"Arm\"", "+Leg|\"Leg\""});
  GeDialog* dialog = Open(tag);
  SelectLines(dialog, {1});
  const int modals = headless::ModalDialogsShown();
  BaseContainer button;
  button.SetLong(LISTVIEW_EVENT, LISTVIEW_EVENT_BUTTON);
  // A button event for line -1, before the first line, changes no visibility.
  button.SetLong(LISTVIEW_EVENT_LINE, -1);
  button.SetLong(LISTVIEW_EVENT_COLUMN, LAYER_COLUMN_HIDE);
  ASSERT_EQ(headless::ClickGadget(dialog, IDC_LAYER_LIST, button), TRUE);
  EXPECT_EQ(arm->GetMode(OBJECT_MODE_EDITOR), MODE_UNDEF);

  BaseContainer doubleClick;
  doubleClick.SetLong(LISTVIEW_EVENT, LISTVIEW_EVENT_DOUBLECLICK);
  doubleClick.SetLong(LISTVIEW_EVENT_LINE, -1);
  // The answer is queued, but the double click on line -1 opens no entry, so the answer is dropped
  // afterwards and the layers stay as they were.
  Answer("Changed", "Changed");
  ASSERT_EQ(headless::ClickGadget(dialog, IDC_LAYER_LIST, doubleClick), TRUE);
  headless::ClearModalAnswers();
  EXPECT_EQ(headless::ModalDialogsShown(), modals);
  EXPECT_EQ(Stored(tag), (Texts{"+Arm|\"Arm\"", "+Leg|\"Leg\""}));
  EXPECT_EQ(UndoSteps(), 0u);
}

TEST_F(LayerDialogTest, ANewLayerIsStoredInOneUndoStepAndSelected) {
  BaseTag* tag = StorageTag({"+Arm|\"Arm\""});
  GeDialog* dialog = Open(tag);
  struct Case {
    const char* name;
    const char* expression;
    std::string stored;
  };
  // An empty expression is made from the quoted name, and the layer is then simple. A given
  // expression is kept as typed, and the layer is simple only when that expression is a single
  // name: Hand is simple, while Arm | Leg and !Hand are not.
  const Case cases[] = {
      {"a*b", "", "+a*b|\"a\\*b\""},  // the quoted, escaped name
      {"Limbs", "Arm | Leg", "-Limbs|Arm | Leg"},
      {"Hand", "Hand", "+Hand|Hand"},
      {"Not", "!Hand", "-Not|!Hand"},
  };
  Texts expected = Stored(tag);
  for (const Case& c : cases) {
    // Each new layer must add exactly one undo step, counted from here.
    Forget();
    Answer(c.name, c.expression);
    Click(dialog, IDC_LAYER_NEW);
    expected.push_back(c.stored);
    EXPECT_EQ(Stored(tag), expected) << c.name;
    EXPECT_EQ(UndoSteps(), 1u) << c.name;
    // The new layer, appended last, becomes the only selected line.
    EXPECT_EQ(SelectedLines(dialog), Lines{static_cast<LONG>(expected.size()) - 1}) << c.name;
    EXPECT_TRUE(headless::MessageBoxText().empty()) << c.name;
  }
  EXPECT_TRUE(host::EventLog().empty()) << "writing back asks for no refresh";
  EXPECT_TRUE(headless::IsGadgetEnabled(dialog, IDC_LAYER_EDIT));
  EXPECT_FALSE(headless::IsGadgetEnabled(dialog, IDC_LAYER_ADD_NAME)) << "the last layer is not simple";
  SelectLines(dialog, {0});
  EXPECT_TRUE(headless::IsGadgetEnabled(dialog, IDC_LAYER_ADD_NAME));
  EXPECT_TRUE(headless::IsGadgetEnabled(dialog, IDC_LAYER_EXCLUDE_NAME));
}

TEST_F(LayerDialogTest, ANewLayerWithAddToActiveNamesTheActiveObjectsOnlyWhenSimple) {
  BaseObject* arm = Named("arm", "");
  BaseTag* tag = StorageTag({});
  GeDialog* dialog = Open(tag);
  Select(arm);
  // The add-to-active box gives the active arm the quoted name "Arm".
  Answer("Arm", "", TRUE);
  Click(dialog, IDC_LAYER_NEW);
  EXPECT_EQ(Names(arm), "\"Arm\"");

  headless::ClearCaptures();
  Answer("Both", "A & B", TRUE);
  Click(dialog, IDC_LAYER_NEW);
  // For a layer that is not simple, the add box only brings a message, and arm's names stay as
  // they were.
  EXPECT_EQ(headless::MessageBoxText(), Texts{Text(IDS_LAYER_ADD_NOT_SIMPLE)});
  EXPECT_EQ(Stored(tag), (Texts{"+Arm|\"Arm\"", "-Both|A & B"})) << "the layer is still added";
  EXPECT_EQ(Names(arm), "\"Arm\"");
}

TEST_F(LayerDialogTest, ACancelledOrUnparsableNewLayer) {
  BaseTag* tag = StorageTag({});
  GeDialog* dialog = Open(tag);
  const int64_t live = host::LiveAllocations();
  Answer("Gone", "x", FALSE, IDC_CANCEL);
  Click(dialog, IDC_LAYER_NEW);
  EXPECT_TRUE(Stored(tag).empty());
  EXPECT_EQ(host::LiveAllocations(), live) << "the discarded entry is freed";
  EXPECT_EQ(UndoSteps(), 0u);

  // An expression that does not parse is reported, yet it is stored as a layer that is not simple.
  Answer("Bad", "(A");
  Click(dialog, IDC_LAYER_NEW);
  EXPECT_EQ(headless::MessageBoxText().size(), 1u) << "the parse error";
  EXPECT_EQ(Stored(tag), Texts{"-Bad|(A"});
}

TEST_F(LayerDialogTest, TheLayerEntryShowsTheLayerAndOffersAddingOnlyForANewOne) {
  BaseTag* tag = StorageTag({"-Limbs|Arm | Leg"});
  GeDialog* dialog = Open(tag);
  std::string shown;
  bool addEnabled = true;
  // Records what the entry dialog shows and whether its add box is enabled, then cancels the
  // entry.
  auto look = [&](GeDialog& entry) {
    shown = headless::Utf8(headless::GadgetText(&entry, IDC_ENTERLAYER_NAME)) + "|" +
            headless::Utf8(headless::GadgetText(&entry, IDC_ENTERLAYER_EXPRESSION));
    addEnabled = headless::IsGadgetEnabled(&entry, IDC_ENTERLAYER_ADD);
    return IDC_CANCEL;
  };
  SelectLines(dialog, {0});
  headless::AnswerNextModalDialog(look);
  Click(dialog, IDC_LAYER_EDIT);
  EXPECT_EQ(shown, "Limbs|Arm | Leg");
  EXPECT_FALSE(addEnabled);
  headless::AnswerNextModalDialog(look);
  Click(dialog, IDC_LAYER_NEW);
  EXPECT_EQ(shown, "|");
  EXPECT_TRUE(addEnabled);
}

TEST_F(LayerDialogTest, EditingReplacesNameAndExpressionOnlyWhenConfirmed) {
  BaseTag* tag = StorageTag({"+Arm|\"Arm\"", "+Leg|\"Leg\""});
  GeDialog* dialog = Open(tag);
  SelectLines(dialog, {1});
  Answer("Limbs", "Arm | Leg", FALSE, IDC_CANCEL);
  Click(dialog, IDC_LAYER_EDIT);
  EXPECT_EQ(Stored(tag), (Texts{"+Arm|\"Arm\"", "+Leg|\"Leg\""}));
  EXPECT_EQ(UndoSteps(), 0u);

  Answer("Limbs", "Arm | Leg");
  Click(dialog, IDC_LAYER_EDIT);
  // The new expression is no longer a single name, so the edited layer stops being simple; the
  // edited line stays selected.
  EXPECT_EQ(Stored(tag), (Texts{"+Arm|\"Arm\"", "-Limbs|Arm | Leg"}));
  EXPECT_EQ(SelectedLines(dialog), Lines{1});

  Answer("Foot", "");
  // Double-clicking a line edits that layer, just as the Edit button does, and selects it.
  ASSERT_EQ(headless::DoubleClickListLine(dialog, IDC_LAYER_LIST, 0), TRUE);
  EXPECT_EQ(Stored(tag), (Texts{"+Foot|\"Foot\"", "-Limbs|Arm | Leg"}));
  EXPECT_EQ(SelectedLines(dialog), Lines{0});
}

TEST_F(LayerDialogTest, AnEditedExpressionThatDoesNotParseIsNoLongerSimple) {
  BaseObject* arm = Named("arm", "Arm");
  BaseTag* tag = StorageTag({"+Arm|\"Arm\""});
  GeDialog* dialog = Open(tag);
  SelectLines(dialog, {0});
  Answer("Arm", "Arm &");
  Click(dialog, IDC_LAYER_EDIT);
  EXPECT_EQ(headless::MessageBoxText().size(), 1u) << "the parse error";
  EXPECT_EQ(Stored(tag), Texts{"-Arm|Arm &"});
  headless::ClearCaptures();
  Select(arm);
  // Add-name is disabled for a layer that is not simple, and picking it from the menu anyway only
  // brings the message.
  EXPECT_FALSE(headless::IsGadgetEnabled(dialog, IDC_LAYER_ADD_NAME));
  Pick(dialog, IDM_LAYER_ADD_NAME);
  EXPECT_EQ(headless::MessageBoxText(), Texts{Text(IDS_LAYER_NAME_NOT_SIMPLE)});
  EXPECT_EQ(Names(arm), "Arm") << "the broken text is never added as a name";
}

TEST_F(LayerDialogTest, TheSingleLayerActionsNeedExactlyOneSelectedLine) {
  BaseTag* tag = StorageTag({"+Arm|\"Arm\"", "+Leg|\"Leg\""});
  GeDialog* dialog = Open(tag);
  for (LONG id : std::initializer_list<LONG>{IDM_LAYER_EDIT, IDM_LAYER_ADD_NAME, IDM_LAYER_EXCLUDE_NAME,
                                             IDM_LAYER_SHOW_STRUCTURE, IDM_PROTECT, IDM_UNPROTECT}) {
    SelectLines(dialog, {});
    headless::ClearCaptures();
    Pick(dialog, id);
    EXPECT_EQ(headless::MessageBoxText(), Texts{Text(IDS_NO_LINE_SELECTED)}) << id;
    SelectLines(dialog, {0, 1});
    headless::ClearCaptures();
    Pick(dialog, id);
    EXPECT_EQ(headless::MessageBoxText(), Texts{Text(IDS_SEVERAL_LINES_SELECTED)}) << id;
  }
  // Show-structure was refused every time, so it never opened the named structure dialog.
  EXPECT_EQ(headless::FindDialog(ID_NAMEDSTRUCTUREDIALOG), nullptr);
}

TEST_F(LayerDialogTest, TheNameActionsAddAndExcludeASimpleLayersName) {
  BaseObject* arm = Named("arm", "");
  BaseObject* leg = Named("leg", "Leg");
  BaseTag* tag = StorageTag({"+Arm|Arm", "-Limbs|Arm | Leg"});
  GeDialog* dialog = Open(tag);
  Select(arm);
  SelectLines(dialog, {0});
  Click(dialog, IDC_LAYER_ADD_NAME);
  EXPECT_EQ(Names(arm), "\"Arm\"");
  doc_->SetActiveObject(leg);
  Pick(dialog, IDM_LAYER_EXCLUDE_NAME);
  // Exclude appends the name negated, after leg's existing names.
  EXPECT_EQ(Names(leg), "\"Leg\" !\"Arm\"");
  EXPECT_TRUE(headless::MessageBoxText().empty());

  SelectLines(dialog, {1});
  for (LONG id : {IDM_LAYER_ADD_NAME, IDM_LAYER_EXCLUDE_NAME}) {
    headless::ClearCaptures();
    Pick(dialog, id);
    EXPECT_EQ(headless::MessageBoxText(), Texts{Text(IDS_LAYER_NAME_NOT_SIMPLE)}) << id;
  }
  EXPECT_EQ(Names(leg), "\"Leg\" !\"Arm\"");
}

TEST_F(LayerDialogTest, ShowingInTheNamedStructureDialogHandsItTheExpression) {
  BaseTag* tag = StorageTag({"-Limbs|Arm | Leg"});
  GeDialog* dialog = Open(tag);
  SelectLines(dialog, {0});
  Click(dialog, IDC_LAYER_SHOW_STRUCTURE);
  GeDialog* structures = headless::FindDialog(ID_NAMEDSTRUCTUREDIALOG);
  ASSERT_NE(structures, nullptr);
  EXPECT_TRUE(structures->IsOpen());
  EXPECT_EQ(headless::Utf8(headless::GadgetText(structures, IDC_NS_TEXT)), "Arm | Leg");
  // Frees the structure dialog the action opened, so it does not remain for later tests.
  FreeNamedStructureDialog();
}

TEST_F(LayerDialogTest, DeletingRemovesTheNamesOfTheSimpleLayersFromEveryObject) {
  BaseObject* arm = Named("arm", "Arm Leg");
  BaseTag* tag = StorageTag({"+Arm|\"Arm\"", "-Limbs|Arm | Leg", "+Leg|\"Leg\""});
  GeDialog* dialog = Open(tag);
  SelectLines(dialog, {0, 1});
  Click(dialog, IDC_LAYER_DELETE);
  // Deleting Arm and Limbs removes only Arm's name, because Limbs is not simple; the message
  // begins with the count, 1 here, and arm's remaining name is written back quoted.
  EXPECT_EQ(headless::MessageBoxText(), Texts{"1" + Text(IDS_LAYER_NAMES_REMOVED)});
  EXPECT_EQ(Stored(tag), Texts{"+Leg|\"Leg\""});
  EXPECT_EQ(Shown(dialog), Texts{"+Leg"});
  EXPECT_EQ(Names(arm), "\"Leg\"");

  headless::ClearCaptures();
  SelectLines(dialog, {});
  Pick(dialog, IDM_DELETE);
  EXPECT_EQ(headless::MessageBoxText(), Texts{"0" + Text(IDS_LAYER_NAMES_REMOVED)}) << "also for none";
  EXPECT_EQ(Stored(tag), Texts{"+Leg|\"Leg\""});

  headless::ClearCaptures();
  Pick(dialog, IDM_DELETE_ALL);
  EXPECT_EQ(headless::MessageBoxText(), Texts{"1" + Text(IDS_LAYER_NAMES_REMOVED)});
  EXPECT_TRUE(Stored(tag).empty());
  // Reading with -1 as the default shows that the count is written as 0, not left out.
  EXPECT_EQ(tag->GetDataInstance()->GetLong(LAYERSTORAGETAG_COUNT, -1), 0);
  EXPECT_EQ(Names(arm), "");
}

TEST_F(LayerDialogTest, CopyTouchesNothingAndPasteSelectsExactlyThePastedLayers) {
  BaseTag* tag = StorageTag({"+Arm|\"Arm\"", "+Leg|\"Leg\"", "+Hand|\"Hand\""});
  GeDialog* dialog = Open(tag);
  SelectLines(dialog, {0, 2});
  const LONG changes = headless::ListViewDataChanges(dialog, IDC_LAYER_LIST);
  Pick(dialog, IDM_COPY);
  EXPECT_EQ(headless::ListViewDataChanges(dialog, IDC_LAYER_LIST), changes);
  EXPECT_EQ(UndoSteps(), 0u);
  Pick(dialog, IDM_PASTE);
  EXPECT_EQ(Stored(tag), (Texts{"+Arm|\"Arm\"", "+Leg|\"Leg\"", "+Hand|\"Hand\"", "+Arm|\"Arm\"", "+Hand|\"Hand\""}));
  EXPECT_EQ(SelectedLines(dialog), (Lines{3, 4}));

  SelectLines(dialog, {1});
  // Cut removes Leg from the list and keeps it on the clipboard.
  Pick(dialog, IDM_CUT);
  EXPECT_EQ(Shown(dialog), (Texts{"+Arm", "+Hand", "+Arm", "+Hand"}));
  SelectLines(dialog, {0});
  Pick(dialog, IDM_CUT_ADD);
  Pick(dialog, IDM_PASTE);
  EXPECT_EQ(Stored(tag), (Texts{"+Hand|\"Hand\"", "+Arm|\"Arm\"", "+Hand|\"Hand\"", "+Leg|\"Leg\"", "+Arm|\"Arm\""}));
}

TEST_F(LayerDialogTest, MovingKeepsTheMovedLayersSelected) {
  BaseTag* tag = StorageTag({"+A|A", "+B|B", "+C|C", "+D|D"});
  GeDialog* dialog = Open(tag);
  struct Case {
    LONG id;
    Lines selected;
    Texts order;
    Lines after;
  };
  // Each case starts from the previous order: C moves up past B; A at the top moves down past C; C
  // and A at the top go to the bottom, giving B, D, C, A; then A at the bottom goes to the top.
  const Case cases[] = {
      {IDC_LAYER_UP, {2}, {"+A", "+C", "+B", "+D"}, {1}},
      {IDC_LAYER_DOWN, {0}, {"+C", "+A", "+B", "+D"}, {1}},
      {IDM_MOVE_TO_BOTTOM, {0, 1}, {"+B", "+D", "+C", "+A"}, {2, 3}},
      {IDM_MOVE_TO_TOP, {3}, {"+A", "+B", "+D", "+C"}, {0}},
  };
  for (const Case& c : cases) {
    SelectLines(dialog, c.selected);
    if (c.id == IDC_LAYER_UP || c.id == IDC_LAYER_DOWN)
      Click(dialog, c.id);
    else
      Pick(dialog, c.id);
    EXPECT_EQ(Shown(dialog), c.order) << c.id;
    EXPECT_EQ(SelectedLines(dialog), c.after) << c.id;
  }
  EXPECT_EQ(Stored(tag), (Texts{"+A|A", "+B|B", "+D|D", "+C|C"}));
}

TEST_F(LayerDialogTest, GeneratingAddsALayerForEveryStructureName) {
  Named("arm", "Arm Leg");
  BaseTag* tag = StorageTag({"+Arm|\"Arm\""});
  GeDialog* dialog = Open(tag);
  Pick(dialog, IDM_GENERATE_LAYERS);
  // Arm already has a layer, so only Leg is added.
  EXPECT_EQ(Stored(tag), (Texts{"+Arm|\"Arm\"", "+Leg|\"Leg\""}));
  EXPECT_EQ(Shown(dialog), (Texts{"+Arm", "+Leg"}));
  EXPECT_TRUE(headless::MessageBoxText().empty());

  // An object whose names are an expression rather than plain names makes the generation fail with
  // a message.
  Named("faulty", "a & b");
  Pick(dialog, IDM_GENERATE_LAYERS);
  EXPECT_EQ(headless::MessageBoxText(), Texts{Text(IDS_LAYER_GENERATION_FAILED)});
}

TEST_F(LayerDialogTest, ProtectionGoesOnAndOffTheMatchingObjectsInOneUndoStep) {
  BaseObject* arm = Named("arm", "Arm");
  BaseObject* leg = Named("leg", "Leg");
  BaseTag* tag = StorageTag({"+Arm|\"Arm\"", "+None|\"None\""});
  GeDialog* dialog = Open(tag);
  SelectLines(dialog, {0});
  // Protect adds one protection tag to each object the layer's expression matches, which here is
  // only arm.
  Pick(dialog, IDM_PROTECT);
  EXPECT_EQ(Protections(arm), 1);
  EXPECT_EQ(Protections(leg), 0);
  EXPECT_EQ(UndoSteps(), 1u);
  // The protect action makes one undo step and logs a single event, recorded as 0.
  EXPECT_EQ(host::EventLog(), std::vector<LONG>{0});
  Pick(dialog, IDM_UNPROTECT);
  EXPECT_EQ(Protections(arm), 0);

  Forget();
  SelectLines(dialog, {1});
  Pick(dialog, IDM_UNPROTECT);
  EXPECT_EQ(UndoSteps(), 1u) << "an empty step for an expression that matches nothing";
  EXPECT_EQ(host::EventLog(), std::vector<LONG>{0});
  EXPECT_TRUE(headless::MessageBoxText().empty());
}

TEST_F(LayerDialogTest, AnUnparsableLayerProtectsNothing) {
  BaseObject* arm = Named("arm", "Arm");
  BaseTag* tag = StorageTag({"-Bad|Arm &"});
  GeDialog* dialog = Open(tag);
  SelectLines(dialog, {0});
  // The parse fails before any undo step is opened, unlike an expression that parses but matches
  // nothing.
  Pick(dialog, IDM_PROTECT);
  EXPECT_EQ(headless::MessageBoxText().size(), 1u);
  EXPECT_EQ(Protections(arm), 0);
  EXPECT_EQ(UndoSteps(), 0u);
}

TEST_F(LayerDialogTest, OpeningAgainNeverWritesAStaleListOverTheTag) {
  BaseTag* tag = StorageTag({"+Arm|\"Arm\""});
  GeDialog* dialog = Open(tag);
  BaseDocument* scene = doc_;
  ASSERT_TRUE(headless::CloseDialog(dialog));

  headless::NewActiveDocument();
  headless::SendCoreMessage(EVMSG_CHANGE);
  // Refreshing while another document is active empties the dialog's list, even though the dialog
  // is closed.
  GetLayerDialog(FALSE)->Refresh(FALSE);
  EXPECT_TRUE(GetLayerList()->layers.GetCount() == 0) << "another document shows no layers";
  host::SetActiveDocument(scene);
  // Reopening in the original scene with no active tag must not store the empty list into the tag
  // that is still linked; the tag's layers come back into view instead.
  scene->SetActiveTag(nullptr);
  EXPECT_TRUE(host::ExecuteCommand(ID_LAYERDIALOG, scene));
  EXPECT_EQ(Stored(tag), Texts{"+Arm|\"Arm\""});
  EXPECT_EQ(Shown(dialog), Texts{"+Arm"});

  ASSERT_TRUE(headless::CloseDialog(dialog));
  tag->GetDataInstance()->SetString(LAYERSTORAGETAG_FIRST_ENTRY, "+Leg\x1f\"Leg\"");
  // The change message goes to the tag itself while the dialog is closed.
  EXPECT_TRUE(tag->Message(MSG_CHANGE));
  EXPECT_EQ(Stored(tag), Texts{"+Leg|\"Leg\""}) << "the tag's new data are read, not overwritten";
  EXPECT_EQ(Shown(dialog), Texts{"+Leg"});
}

TEST_F(LayerDialogTest, WritingBackKeepsTheTagsFreeText) {
  BaseTag* tag = StorageTag({"+Arm|\"Arm\""});
  tag->GetDataInstance()->SetString(LAYERSTORAGETAG_DESCRIPTION, "Character rig");
  GeDialog* dialog = Open(tag);
  SelectLines(dialog, {0});
  // Deleting a layer writes the list back, and the description stored beside it must survive.
  Pick(dialog, IDM_DELETE);
  EXPECT_EQ(headless::Utf8(tag->GetDataInstance()->GetString(LAYERSTORAGETAG_DESCRIPTION)), "Character rig");
}

TEST_F(LayerDialogTest, FreeingClosesAndDeletesTheDialogAndItsLink) {
  Open(StorageTag({}));
  const int64_t live = host::LiveAllocations();
  FreeLayerDialog();
  EXPECT_EQ(headless::FindDialog(ID_LAYERDIALOG), nullptr);
  EXPECT_EQ(GetLayerDialog(FALSE) != nullptr, true) << "a later use makes a new one";
  FreeLayerDialog();
  EXPECT_EQ(host::LiveAllocations(), live - 3) << "the dialog, its selection and the link";
  // A third free, with nothing made, must do no harm.
  FreeLayerDialog();
}

TEST_F(LayerDialogTest, WithoutMemoryTheCommandPrintsAndStillSucceeds) {
  headless::ClearCaptures();
  host::FailNthAllocation(1);
  EXPECT_TRUE(host::ExecuteCommand(ID_LAYERDIALOG, doc_));
  EXPECT_EQ(headless::ConsoleText(), Texts{Text(IDS_LAYERDIALOG_FAILED)});
  EXPECT_EQ(headless::FindDialog(ID_LAYERDIALOG), nullptr);
  host::WindowLayout own{ID_LAYERDIALOG, 0};
  host::FailNthAllocation(1);
  // Under the same failure, restoring the layout returns FALSE.
  EXPECT_FALSE(host::RestoreCommandLayout(ID_LAYERDIALOG, &own));
}

TEST_F(LayerDialogTest, WithoutMemoryForTheActiveTagsARefreshPrintsAndKeepsTheLink) {
  BaseTag* tag = StorageTag({"+Arm|\"Arm\""});
  GeDialog* dialog = Open(tag);
  // The allocation for looking up the active tag fails on reload; the failure is printed, and the
  // view keeps the layers of its linked tag.
  host::FailNthAllocation(1);
  Pick(dialog, IDM_RELOAD);
  EXPECT_EQ(headless::ConsoleText(), Texts{"[CLayerDialog::GetSelectedTag()] Allocation of AtomArray failed!"});
  EXPECT_EQ(Shown(dialog), Texts{"+Arm"});
}

}  // namespace
