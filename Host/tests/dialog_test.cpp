/*
 * Tests for the headless host's dialogs, driven through the fixture's ProbeDialog and ModalProbe,
 * which count layouts, inits, teardowns and Command calls and expose hooks for layout, command and
 * core events. The headless namespace stands in for the user and the event loop. It clicks, types,
 * picks menu entries, closes windows, answers the next modal dialog and delivers refresh requests
 * and core messages. The tests cover the following behaviour. Opening builds the gadgets from the
 * fixture's resource, and closing removes them while the object stays registered under its id.
 * Setters and getters succeed only on gadgets of a fitting kind. Clicks reach Command only while
 * the window is open and the gadget enabled. A modal Open returns only after the window has closed
 * again.
 */
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "host/string_codec.h"
#include "host/undo.h"

namespace {

using hosttest::DialogTest;
using hosttest::ModalProbe;
using hosttest::ProbeDialog;
using namespace hosttest;  // the gadget ids

// The plug-in id that every non-modal dialog here opens under and that FindDialog looks up.
constexpr LONG kPlugin = 990301;

// Converts a gadget's text to UTF-8 so that assertions can compare it with plain string literals.
std::string Text(const GeDialog* dialog, LONG id) { return host::ToUtf8(headless::GadgetText(dialog, id)); }

// Open on a window that is already open neither rebuilds the layout nor resets values. Close tears
// the gadgets down, but the object stays registered. Opening it again runs layout and InitValues
// once more.
TEST_F(DialogTest, EachOpeningCreatesTheLayoutAfreshAndClosingDiscardsIt) {
  ProbeDialog dialog(&resource_.Get());
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_EQ(headless::FindDialog(kPlugin), nullptr) << "never opened";
  ASSERT_TRUE(dialog.Open(TRUE, kPlugin));
  EXPECT_TRUE(dialog.IsOpen());
  EXPECT_EQ(headless::FindDialog(kPlugin), &dialog);
  EXPECT_EQ(host::ToUtf8(headless::DialogTitle(&dialog)), "Probe");
  EXPECT_EQ(Text(&dialog, kText), "initial");
  ASSERT_TRUE(dialog.SetString(kText, "typed"));

  // The second Open still reports success, but the layout counter stays at 1 and the typed text
  // survives, so nothing was rebuilt.
  EXPECT_TRUE(dialog.Open(TRUE, kPlugin)) << "an open dialog stays as it is";
  EXPECT_EQ(dialog.layouts, 1);
  EXPECT_EQ(Text(&dialog, kText), "typed");

  EXPECT_TRUE(dialog.Close());
  EXPECT_EQ(dialog.destroyed, 1);
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_FALSE(headless::HasGadget(&dialog, kText));
  // With the window closed its gadgets are gone, so setters fail, and a second Close has nothing
  // to close.
  EXPECT_FALSE(dialog.SetString(kText, "closed"));
  EXPECT_FALSE(dialog.Close());
  EXPECT_EQ(headless::FindDialog(kPlugin), &dialog) << "closed, the object lives on";

  // Reopening counts a second layout and a second init, and the text is back at the resource's
  // "initial" value.
  ASSERT_TRUE(dialog.Open(TRUE, kPlugin));
  EXPECT_EQ(dialog.layouts, 2);
  EXPECT_EQ(dialog.inits, 2);
  EXPECT_EQ(Text(&dialog, kText), "initial");
  EXPECT_EQ(headless::OpenDialogs(), std::vector<GeDialog*>{&dialog});
}

// A dialog with no resource cannot build its layout, so Open fails and the window stays closed.
TEST_F(DialogTest, ALayoutThatFailsLeavesTheWindowClosed) {
  ProbeDialog missing(nullptr);
  EXPECT_FALSE(missing.Open(TRUE, kPlugin));
  EXPECT_FALSE(missing.IsOpen());

  ProbeDialog twice(&resource_.Get());
  // Loading the same resource again inside the layout hook is refused because its gadget ids
  // already exist. The first load stands, so Open still succeeds.
  twice.onLayout = [this](ProbeDialog& d) {
    EXPECT_FALSE(host::LoadDialogGadgets(&d, &resource_.Get(), kDialogResource)) << "its gadgets are there";
  };
  ASSERT_TRUE(twice.Open(TRUE, kPlugin));
  EXPECT_EQ(headless::FindDialog(kPlugin), &twice) << "the last one opened under the id";
  EXPECT_TRUE(headless::OpenDialogs() == std::vector<GeDialog*>{&twice});
}

// headless::CloseDialog asks the dialog first. While keepOpen makes AskClose refuse, the window
// stays open; once it agrees the window closes and is torn down exactly once. A further close
// finds nothing open and fails.
TEST_F(DialogTest, TheUserClosesUnlessAskCloseKeepsTheWindow) {
  ProbeDialog dialog(&resource_.Get());
  ASSERT_TRUE(dialog.Open(TRUE, kPlugin));
  dialog.keepOpen = true;
  EXPECT_FALSE(headless::CloseDialog(&dialog));
  EXPECT_TRUE(dialog.IsOpen());
  dialog.keepOpen = false;
  EXPECT_TRUE(headless::CloseDialog(&dialog));
  EXPECT_EQ(dialog.destroyed, 1);
  EXPECT_FALSE(headless::CloseDialog(&dialog));
}

// Deleting an open dialog removes it from the id lookup and from the open list. A click sent to
// its old address afterwards gets no answer at all.
TEST_F(DialogTest, ADeletedDialogIsForgotten) {
  auto* dialog = new ProbeDialog(&resource_.Get());
  ASSERT_TRUE(dialog->Open(TRUE, kPlugin));
  delete dialog;
  EXPECT_EQ(headless::FindDialog(kPlugin), nullptr);
  EXPECT_TRUE(headless::OpenDialogs().empty());
  EXPECT_FALSE(headless::ClickGadget(dialog, kButton).has_value());
}

// Label and text gadgets take strings, check and radio boxes take booleans, and button and list
// take neither. Enable works on any existing gadget, and the unknown id 999 accepts nothing.
TEST_F(DialogTest, GadgetValuesKeepToTheirKind) {
  ProbeDialog dialog(&resource_.Get());
  ASSERT_TRUE(dialog.Open(TRUE, kPlugin));
  EXPECT_EQ(Text(&dialog, kLabel), "Label");
  EXPECT_EQ(host::ToUtf8(headless::GadgetName(&dialog, kButton)), "Press");
  struct Case {
    LONG id;
    bool text;
    bool boolean;
  };
  for (const Case& c :
       {Case{kLabel, true, false}, Case{kText, true, false}, Case{kCheck, false, true}, Case{kRadio, false, true},
        Case{kButton, false, false}, Case{kList, false, false}, Case{999, false, false}}) {
    SCOPED_TRACE(c.id);
    String text;
    Bool value = FALSE;
    EXPECT_EQ(dialog.SetString(c.id, "x"), c.text);
    EXPECT_EQ(dialog.GetString(c.id, text), c.text);
    // SetBool with 7 is stored as true: GetBool returns TRUE and the check box's raw value reads 1
    // at the end.
    EXPECT_EQ(dialog.SetBool(c.id, 7), c.boolean);
    EXPECT_EQ(dialog.GetBool(c.id, value), c.boolean);
    if (c.boolean) {
      EXPECT_EQ(value, TRUE);
    }
    EXPECT_EQ(dialog.Enable(c.id, TRUE), c.id != 999);
  }
  EXPECT_EQ(headless::GadgetValue(&dialog, kCheck).GetLong(), 1);
}

// A click updates a check or radio box before Command runs, so the handler reads the new state.
// ClickGadget's result is whatever Command returns, and lastAction holds the BFM_ACTION message
// with the gadget id and any extra entries from the caller's action container.
TEST_F(DialogTest, AClickChangesABoxFirstAndReachesCommandWithItsAction) {
  ProbeDialog dialog(&resource_.Get());
  ASSERT_TRUE(dialog.Open(TRUE, kPlugin));
  Bool seen = FALSE;
  dialog.onCommand = [&seen](ProbeDialog& d, LONG id) {
    if (id == kCheck || id == kRadio) d.GetBool(id, seen);
    return id != kButton;
  };
  EXPECT_EQ(headless::ClickGadget(&dialog, kCheck), TRUE);
  EXPECT_TRUE(seen);
  // A second click on the check box turns it off again, while clicking the radio box twice leaves
  // it set.
  EXPECT_EQ(headless::ClickGadget(&dialog, kCheck), TRUE);
  EXPECT_FALSE(seen) << "a check box toggles";
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(headless::ClickGadget(&dialog, kRadio), TRUE);
    EXPECT_TRUE(seen) << "a radio box is set";
  }
  BaseContainer action;
  action.SetLong(77, 5);
  EXPECT_EQ(headless::ClickGadget(&dialog, kButton, action), FALSE) << "Command's answer";
  EXPECT_EQ(dialog.lastAction.GetId(), BFM_ACTION);
  EXPECT_EQ(dialog.lastAction.GetLong(BFM_ACTION_ID), kButton);
  EXPECT_EQ(dialog.lastAction.GetLong(77), 5);
  EXPECT_EQ(dialog.commands, (std::vector<LONG>{kCheck, kCheck, kRadio, kRadio, kButton}));
}

// A click gets no value when the window is closed, the gadget is disabled or the id is unknown. A
// refused click changes nothing, and Command is reached only by the accepted typing into kText and
// by the click on kLocked once it is enabled.
TEST_F(DialogTest, DisabledGadgetsAndClosedWindowsTakeNoClicks) {
  ProbeDialog dialog(&resource_.Get());
  EXPECT_FALSE(headless::ClickGadget(&dialog, kButton).has_value());
  ASSERT_TRUE(dialog.Open(TRUE, kPlugin));
  EXPECT_FALSE(headless::IsGadgetEnabled(&dialog, kLocked));
  EXPECT_FALSE(headless::ClickGadget(&dialog, kLocked).has_value());
  EXPECT_FALSE(headless::ClickGadget(&dialog, 999).has_value());
  ASSERT_TRUE(dialog.Enable(kCheck, FALSE));
  EXPECT_FALSE(headless::ClickGadget(&dialog, kCheck).has_value());
  EXPECT_EQ(headless::GadgetValue(&dialog, kCheck).GetLong(), 0) << "not toggled";
  // Typing into the enabled text field is accepted; disabling the field then makes the next typing
  // fail and keeps "x".
  EXPECT_FALSE(headless::TypeText(&dialog, kText, "x") == std::nullopt);
  ASSERT_TRUE(dialog.Enable(kText, FALSE));
  EXPECT_FALSE(headless::TypeText(&dialog, kText, "y").has_value());
  EXPECT_EQ(Text(&dialog, kText), "x");
  ASSERT_TRUE(dialog.Enable(kLocked, TRUE));
  EXPECT_EQ(headless::ClickGadget(&dialog, kLocked), TRUE);
  EXPECT_EQ(dialog.commands, (std::vector<LONG>{kText, kLocked}));
}

// BFM_ACTION_TEXT_CHANGED compares the typed text with the field's current one. Typing "initial"
// over "initial" gives false, "new" gives true, "new" again gives false, and "" gives true. The
// field ends up holding the typed text in every case.
TEST_F(DialogTest, TypingSaysWhetherTheTextChanged) {
  ProbeDialog dialog(&resource_.Get());
  ASSERT_TRUE(dialog.Open(TRUE, kPlugin));
  struct Case {
    const char* text;
    bool changed;
  };
  for (const Case& c : {Case{"initial", false}, Case{"new", true}, Case{"new", false}, Case{"", true}}) {
    EXPECT_EQ(headless::TypeText(&dialog, kText, c.text), TRUE) << c.text;
    EXPECT_EQ(dialog.lastAction.GetBool(BFM_ACTION_TEXT_CHANGED), c.changed) << c.text;
    EXPECT_EQ(Text(&dialog, kText), c.text);
  }
  EXPECT_FALSE(headless::TypeText(&dialog, kCheck, "x").has_value()) << "not a text field";
}

// Menu building has to start with MenuFlushAll. Sub-menus nest through MenuSubBegin/MenuSubEnd,
// and an extra MenuSubEnd at the top level fails. The finished bar has the top-level entries
// "Edit" and "Pose". Edit holds Cut, a separator and the nested "More".
TEST_F(DialogTest, AMenuBarOfSubMenusSendsItsEntriesIdsToCommand) {
  ProbeDialog dialog(&resource_.Get());
  dialog.onLayout = [](ProbeDialog& d) {
    EXPECT_FALSE(d.MenuAddString(1, "before")) << "no menu begun";
    EXPECT_TRUE(d.MenuFlushAll());
    EXPECT_TRUE(d.MenuSubBegin("Edit"));
    EXPECT_TRUE(d.MenuAddString(11033, "Cut"));
    EXPECT_TRUE(d.MenuAddSeparator());
    EXPECT_TRUE(d.MenuSubBegin("More"));
    EXPECT_TRUE(d.MenuAddString(11044, "Reload"));
    EXPECT_TRUE(d.MenuSubEnd());
    EXPECT_TRUE(d.MenuSubEnd());
    EXPECT_FALSE(d.MenuSubEnd());
    EXPECT_TRUE(d.MenuSubBegin("Pose"));
    EXPECT_TRUE(d.MenuAddString(11211, "New"));
    EXPECT_TRUE(d.MenuSubEnd());
    EXPECT_TRUE(d.MenuFinished());
  };
  ASSERT_TRUE(dialog.Open(TRUE, kPlugin));
  const std::vector<host::MenuItem>& bar = headless::DialogMenu(&dialog);
  ASSERT_EQ(bar.size(), 2u);
  EXPECT_EQ(host::ToUtf8(bar[0].text), "Edit");
  ASSERT_EQ(bar[0].items.size(), 3u);
  EXPECT_EQ(bar[0].items[0].id, 11033);
  EXPECT_EQ(bar[0].items[1].kind, host::MenuItem::Kind::Separator);
  EXPECT_EQ(bar[0].items[2].kind, host::MenuItem::Kind::Sub);
  EXPECT_EQ(bar[0].items[2].items[0].id, 11044);
  EXPECT_EQ(bar[1].items[0].id, 11211);

  // PickMenuEntry finds an entry at any depth and passes its id to Command. An id that no entry
  // has gets no value, and so does 0, which titles and separators carry.
  for (LONG id : {11044, 11211, 11033}) EXPECT_EQ(headless::PickMenuEntry(&dialog, id), TRUE) << id;
  EXPECT_FALSE(headless::PickMenuEntry(&dialog, 11040).has_value());
  EXPECT_FALSE(headless::PickMenuEntry(&dialog, 0).has_value()) << "titles and separators are no entries";
  EXPECT_EQ(dialog.commands, (std::vector<LONG>{11044, 11211, 11033}));

  // Closing the window discards the menu, so its entries can no longer be picked.
  ASSERT_TRUE(dialog.Close());
  EXPECT_TRUE(headless::DialogMenu(&dialog).empty());
  EXPECT_FALSE(headless::PickMenuEntry(&dialog, 11033).has_value());
}

// MenuFinished with a sub-menu still open fails and ends the building. A second call then fails
// because nothing is being built any more.
TEST_F(DialogTest, AMenuLeftWithAnOpenSubMenuIsNotFinished) {
  ProbeDialog dialog(&resource_.Get());
  dialog.onLayout = [](ProbeDialog& d) {
    d.MenuFlushAll();
    d.MenuSubBegin("Edit");
    EXPECT_FALSE(d.MenuFinished());
    EXPECT_FALSE(d.MenuFinished()) << "nothing is being built any more";
  };
  ASSERT_TRUE(dialog.Open(TRUE, kPlugin));
}

// For each case the answer callback sees the values InitValues set, types into the text field and
// returns a gadget id, which is then clicked. Only IDC_OK makes GetResult true. Returning 0 clicks
// nothing, so Command sees only the typing.
TEST_F(DialogTest, AModalDialogClosesWithTheAnswersGadget) {
  struct Case {
    LONG gadget;
    bool result;
    std::vector<LONG> commands;
  };
  for (const Case& c : {Case{IDC_OK, true, {kText, IDC_OK}}, Case{IDC_CANCEL, false, {kText, IDC_CANCEL}},
                        Case{0, false, {kText}}, Case{kButton, false, {kText, kButton}}}) {
    SCOPED_TRACE(c.gadget);
    // Each case writes the dialog resource anew with one text gadget and three buttons before a
    // fresh ModalProbe loads it.
    resource_.WriteDialog(kDialogResource, "text 11\nbutton 1\nbutton 2\nbutton 14\n");
    ModalProbe dialog(&resource_.Get());
    // The count taken before Open lets the test check that exactly one modal dialog was shown.
    const int shown = headless::ModalDialogsShown();
    String seen;
    headless::AnswerNextModalDialog([&](GeDialog& d) {
      seen = headless::GadgetText(&d, kText);
      headless::TypeText(&d, kText, "answered");
      return c.gadget;
    });
    EXPECT_TRUE(dialog.Open());
    EXPECT_EQ(headless::ModalDialogsShown(), shown + 1);
    EXPECT_EQ(host::ToUtf8(seen), "initial") << "the answer sees the values InitValues set";
    EXPECT_EQ(dialog.GetResult() != FALSE, c.result);
    EXPECT_EQ(dialog.commands, c.commands);
    EXPECT_FALSE(dialog.IsOpen()) << "the call returns with the window closed";
    EXPECT_EQ(dialog.destroyed, 1);
  }
}

// When no answer is queued, a modal dialog closes at once with a false result and no commands. A
// queued answer is kept until a modal dialog actually shows. The broken dialog fails before
// InitValues, so the answer survives for the next successful Open.
TEST_F(DialogTest, AModalDialogWithoutAnAnswerIsClosedAtOnce) {
  ModalProbe dialog(&resource_.Get());
  EXPECT_TRUE(dialog.Open());
  EXPECT_FALSE(dialog.GetResult());
  EXPECT_TRUE(dialog.commands.empty());

  ModalProbe broken(nullptr);
  headless::AnswerNextModalDialog([](GeDialog&) { return IDC_OK; });
  EXPECT_FALSE(broken.Open());
  EXPECT_EQ(broken.inits, 0);
  resource_.WriteDialog(kDialogResource, "text 11\nbutton 1\n");
  EXPECT_TRUE(dialog.Open());
  EXPECT_TRUE(dialog.GetResult()) << "the answer waited for a dialog that showed";
}

// A modal dialog run from inside another dialog's Command returns with itself closed and the outer
// window untouched. The modal dialog is never registered under an id and never appears in the open
// list.
TEST_F(DialogTest, AModalDialogOpensFromAnotherDialogsCommand) {
  ProbeDialog window(&resource_.Get());
  ModalProbe modal(&resource_.Get());
  Bool answered = FALSE;
  window.onCommand = [&](ProbeDialog&, LONG) {
    headless::AnswerNextModalDialog([](GeDialog& d) {
      headless::TypeText(&d, kText, "from the modal");
      return IDC_OK;
    });
    // On OK the modal dialog's Command returns the result of writing its text field; every other
    // gadget is accepted with TRUE.
    modal.onCommand = [](ModalProbe& d, LONG id) { return id == IDC_OK ? d.SetString(kText, "confirmed") : TRUE; };
    resource_.WriteDialog(kDialogResource, "text 11\nbutton 1\n");
    answered = modal.Open() && modal.GetResult();
    return TRUE;
  };
  ASSERT_TRUE(window.Open(TRUE, kPlugin));
  EXPECT_EQ(headless::ClickGadget(&window, kButton), TRUE);
  EXPECT_TRUE(answered);
  EXPECT_TRUE(window.IsOpen());
  EXPECT_FALSE(modal.IsOpen());
  EXPECT_EQ(headless::OpenDialogs(), std::vector<GeDialog*>{&window});
  EXPECT_EQ(headless::FindDialog(0), nullptr) << "a modal dialog has no id";
}

// DeliverRefresh returns how many dialogs it reached and clears the request. Two EventAdd calls
// before one delivery merge into a single EVMSG_CHANGE. Closed dialogs receive nothing.
// SendCoreMessage delivers its id right away to each open dialog.
TEST_F(DialogTest, ARefreshRequestReachesTheOpenDialogsOnce) {
  ProbeDialog open(&resource_.Get()), closed(&resource_.Get());
  ASSERT_TRUE(open.Open(TRUE, kPlugin));
  // Drains whatever refresh is pending after opening, so the following counts start from no
  // request.
  headless::DeliverRefresh();
  EXPECT_EQ(headless::DeliverRefresh(), 0) << "no refresh requested";
  EventAdd(0);
  EventAdd(0);
  EXPECT_EQ(headless::DeliverRefresh(), 1);
  EXPECT_EQ(headless::DeliverRefresh(), 0);
  EXPECT_EQ(open.coreEvents, std::vector<LONG>{EVMSG_CHANGE});
  EXPECT_TRUE(closed.coreEvents.empty());
  EXPECT_EQ(headless::SendCoreMessage(1234), 1);
  EXPECT_EQ(open.coreEvents, (std::vector<LONG>{EVMSG_CHANGE, 1234}));
}

// Handlers may close or delete other dialogs during delivery. The first dialog's handler closes
// the third, so the third is skipped. The second dialog's handler deletes the first, and only the
// first two are counted. The next message reaches only the second dialog.
TEST_F(DialogTest, ADialogClosedOrDeletedDuringACoreEventIsNotReached) {
  auto* first = new ProbeDialog(&resource_.Get());
  ProbeDialog second(&resource_.Get()), third(&resource_.Get());
  for (ProbeDialog* d : {first, &second, &third}) ASSERT_TRUE(d->Open(TRUE, kPlugin));
  first->onCore = [&](ProbeDialog&, const BaseContainer&) { third.Close(); };
  second.onCore = [&](ProbeDialog&, const BaseContainer&) {
    delete first;
    first = nullptr;
  };
  EXPECT_EQ(headless::SendCoreMessage(EVMSG_CHANGE), 2);
  EXPECT_TRUE(third.coreEvents.empty());
  EXPECT_EQ(headless::SendCoreMessage(EVMSG_CHANGE), 1);
}

// RestoreLayout opens the dialog only when it gets layout data whose secondary id matches the
// requested one. A null pointer, or data for id 1 when 0 is asked for, is refused. The restored
// window is found under the pair (kPlugin, 1), not under secondary id 0.
TEST_F(DialogTest, RestoringTheLayoutOpensTheWindowItsDataNames) {
  ProbeDialog dialog(&resource_.Get());
  host::WindowLayout other{kPlugin, 1};
  EXPECT_FALSE(dialog.RestoreLayout(kPlugin, 0, nullptr));
  EXPECT_FALSE(dialog.RestoreLayout(kPlugin, 0, &other));
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_TRUE(dialog.RestoreLayout(kPlugin, 1, &other));
  EXPECT_TRUE(dialog.IsOpen());
  EXPECT_EQ(headless::FindDialog(kPlugin, 1), &dialog);
  EXPECT_EQ(headless::FindDialog(kPlugin, 0), nullptr);
}

}  // namespace
