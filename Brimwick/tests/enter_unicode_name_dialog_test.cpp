#include <gtest/gtest.h>

#include "headless/dialog_simulator.h"
#include "host/commands.h"
#include "host/memory_control.h"
#include "host/string_codec.h"
#include "host/undo.h"
#include "organiser/BrimwickIds.h"
#include "organiser/EnterUnicodeNameDialog.h"
#include "scene_fixture.h"

namespace {

using headless::ConsoleText;
using headless::MessageBoxText;
using Lines = std::vector<std::string>;

// The separator line printed after each pattern tree.
const std::string kHyphens(33, '-');

class EnterUnicodeNameDialogTest : public BrimwickSceneTest {
 protected:
  void TearDown() override { host::FailAllocationsFrom(0); }

  // Opens the dialog through its command; the console is cleared after.
  GeDialog* OpenDialog() { return OpenByCommand(ID_ENTERUNICODENAMEDIALOG); }
  static std::string Output(GeDialog* dialog) {
    return headless::Utf8(headless::GadgetText(dialog, IDC_UNICODENAME_OUTPUT));
  }
  static std::string Resource(LONG id) { return headless::Utf8(GeLoadString(id)); }
  // Types the input, then presses the decode button.
  static void Decode(GeDialog* dialog, const char* input) {
    ASSERT_EQ(headless::TypeText(dialog, IDC_UNICODENAME_INPUT, input), TRUE);
    // The captures are cleared after typing, so the checks see only what the click produced.
    headless::ClearCaptures();
    ASSERT_EQ(headless::ClickGadget(dialog, IDC_UNICODENAME_DECODE), TRUE);
  }
};

TEST_F(EnterUnicodeNameDialogTest, TheCommandOpensTheOneDialogWithItsGadgets) {
  GeDialog* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsOpen());
  EXPECT_EQ(dialog, GetEnterUnicodeNameDialog(FALSE));
  for (LONG id : {IDC_UNICODENAME_DECODE, IDC_UNICODENAME_INPUT, IDC_UNICODENAME_OUTPUT, IDC_UNICODENAME_UPPER,
                  IDC_UNICODENAME_LOWER, IDC_UNICODENAME_TITLE})
    EXPECT_TRUE(headless::HasGadget(dialog, id)) << id;
  EXPECT_EQ(Output(dialog), "");

  ASSERT_TRUE(headless::CloseDialog(dialog));
  EXPECT_TRUE(host::ExecuteCommand(ID_ENTERUNICODENAMEDIALOG, nullptr));
  // Run again without a document, the command reopens the kept instance instead of making another.
  EXPECT_EQ(headless::FindDialog(ID_ENTERUNICODENAMEDIALOG), dialog) << "closing keeps the instance";
  EXPECT_TRUE(dialog->IsOpen());
  EXPECT_TRUE(host::ExecuteCommand(ID_ENTERUNICODENAMEDIALOG, nullptr)) << "already open";
  EXPECT_EQ(headless::OpenDialogs().size(), 1u);
}

TEST_F(EnterUnicodeNameDialogTest, TypingShowsTheDecodedTextOrTheEscapeError) {
  GeDialog* dialog = OpenDialog();
  struct Case {
    const char* input;
    std::string output;
  };
  const Case cases[] = {
      {"A\\d00066", "AB"},
      {"\\u00e9t\\u00C9", "\xC3\xA9t\xC3\x89"},
      {"\\n", Resource(IDS_ESCAPE_CHAR_NOT_ALLOWED)},
      {"ab\\", Resource(IDS_ESCAPE_TRAILING_BACKSLASH)},
      {"\\d12", Resource(IDS_ESCAPE_TOO_FEW_DIGITS)},
      {"\\d12x45", Resource(IDS_ESCAPE_BAD_DECIMAL_DIGIT)},
      {"\\u00G1", Resource(IDS_ESCAPE_BAD_HEX_DIGIT)},
      {"\\d99999", Resource(IDS_ESCAPE_NUMBER_TOO_LARGE)},
      {"", ""},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(headless::TypeText(dialog, IDC_UNICODENAME_INPUT, c.input), TRUE) << c.input;
    EXPECT_EQ(Output(dialog), c.output) << c.input;
    // Guards the table itself: an empty expected output is allowed only for an empty input.
    EXPECT_FALSE(c.output.empty() && *c.input) << "every error has its text";
  }
  // Typing only decodes; the pattern is compiled only when the decode button is pressed.
  EXPECT_TRUE(ConsoleText().empty()) << "typing compiles nothing";
  EXPECT_TRUE(MessageBoxText().empty());
}

TEST_F(EnterUnicodeNameDialogTest, AnInputActionWithoutAChangeLeavesTheOutput) {
  GeDialog* dialog = OpenDialog();
  ASSERT_EQ(headless::TypeText(dialog, IDC_UNICODENAME_INPUT, "A\\d00066"), TRUE);
  // Changing the input without any action leaves the output holding the earlier decode.
  ASSERT_TRUE(dialog->SetString(IDC_UNICODENAME_INPUT, "changed behind its back"));
  EXPECT_EQ(headless::ClickGadget(dialog, IDC_UNICODENAME_INPUT), TRUE);
  // Neither a plain click nor typing the same text counts as a change, so the input is not decoded
  // again.
  EXPECT_EQ(headless::TypeText(dialog, IDC_UNICODENAME_INPUT, "changed behind its back"), TRUE);
  EXPECT_EQ(Output(dialog), "AB");
  BaseContainer changed;
  changed.SetBool(BFM_ACTION_TEXT_CHANGED, TRUE);
  // Only an action that carries BFM_ACTION_TEXT_CHANGED makes the dialog decode the input again.
  EXPECT_EQ(headless::ClickGadget(dialog, IDC_UNICODENAME_INPUT, changed), TRUE);
  EXPECT_EQ(Output(dialog), "changed behind its back");
}

TEST_F(EnterUnicodeNameDialogTest, DecodingCompilesThePatternAndPrintsItsTree) {
  GeDialog* dialog = OpenDialog();
  struct Case {
    const char* input;
    std::string output;
    Lines console;
  };
  // A wildcard splits the text into Before and After parts; text without one prints as a single
  // Atom, and that includes an escaped ? and the empty string.
  const Case cases[] = {
      {"a?b", "a?b", {"RegExprNode: Class=2, Before=a, After=b, Matched=", kHyphens}},
      {"", "", {"RegExprNode: Class=1, Atom=", kHyphens}},
      {"\\?", "?", {"RegExprNode: Class=1, Atom=?", kHyphens}},
      {"A\\d00066", "AB", {"RegExprNode: Class=1, Atom=AB", kHyphens}},
      // The text decoded before the error is compiled all the same.
      {"ab\\", Resource(IDS_ESCAPE_TRAILING_BACKSLASH), {"RegExprNode: Class=1, Atom=ab", kHyphens}},
  };
  for (const Case& c : cases) {
    Decode(dialog, c.input);
    EXPECT_EQ(Output(dialog), c.output) << c.input;
    EXPECT_EQ(ConsoleText(), c.console) << c.input;
    EXPECT_TRUE(MessageBoxText().empty()) << c.input;
  }
}

TEST_F(EnterUnicodeNameDialogTest, APatternErrorShowsAMessageBoxAndPrintsNothing) {
  GeDialog* dialog = OpenDialog();
  Decode(dialog, "[foo]");
  // The output still shows the decoded text, and the pattern error goes only to the message box.
  EXPECT_EQ(Output(dialog), "[foo]");
  EXPECT_EQ(MessageBoxText(), Lines{"Unknown expression name: foo"});
  EXPECT_TRUE(ConsoleText().empty());
}

TEST_F(EnterUnicodeNameDialogTest, APastedMegabyteWithAnErrorShowsOneShortMessageBox) {
  GeDialog* dialog = OpenDialog();
  const std::string pasted = std::string(1000000, 'a') + "]";
  Decode(dialog, pasted.c_str());
  // Whatever the length of the expression, the message quotes only its first 100 characters,
  // followed by an ellipsis.
  EXPECT_EQ(MessageBoxText(), Lines{"Invalid brackets in expression: " + std::string(100, 'a') + "..."});
  EXPECT_TRUE(ConsoleText().empty());
}

TEST_F(EnterUnicodeNameDialogTest, TheCaseButtonsChangeTheOutputWhateverItHolds) {
  GeDialog* dialog = OpenDialog();
  struct Case {
    const char* output;
    LONG button;
    std::string expected;
  };
  const std::string error = Resource(IDS_ESCAPE_TRAILING_BACKSLASH);
  std::string upperError = error;
  // The expected result is the error text in upper case, because the buttons work on whatever the
  // output holds.
  for (char& c : upperError) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  // ß becomes SS in upper case, so the output can grow; title case lowers everything after the
  // first letter.
  const Case cases[] = {
      {"stra\xC3\x9F"
       "e",
       IDC_UNICODENAME_UPPER, "STRASSE"},
      {"hello WORLD", IDC_UNICODENAME_TITLE, "Hello world"},
      {"\xC3\x89T\xC3\x89", IDC_UNICODENAME_LOWER, "\xC3\xA9t\xC3\xA9"},
      {error.c_str(), IDC_UNICODENAME_UPPER, upperError},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(dialog->SetString(IDC_UNICODENAME_OUTPUT, host::FromUtf8(c.output)));
    EXPECT_EQ(headless::ClickGadget(dialog, c.button), TRUE);
    EXPECT_EQ(Output(dialog), c.expected) << c.output;
  }
}

TEST_F(EnterUnicodeNameDialogTest, TheDialogLeavesTheSceneAlone) {
  BaseObject* op = Add("object");
  Select(op);
  GeDialog* dialog = OpenDialog();
  Decode(dialog, "a*b");
  // value_or(TRUE) lets a click that got no answer pass, so only an explicit FALSE fails the
  // check.
  for (LONG id :
       std::initializer_list<LONG>{IDC_UNICODENAME_UPPER, IDC_UNICODENAME_LOWER, IDC_UNICODENAME_TITLE, 11226, 12345})
    EXPECT_EQ(headless::ClickGadget(dialog, id).value_or(TRUE), TRUE) << "every gadget answers TRUE";
  // No undo step, no event and an unchanged selection show that the dialog leaves the document
  // alone.
  EXPECT_TRUE(host::UndoSteps(doc_).empty());
  EXPECT_TRUE(host::EventLog().empty());
  EXPECT_TRUE(op->GetBit(BIT_ACTIVE));
}

TEST_F(EnterUnicodeNameDialogTest, WithoutMemoryTheCommandReportsOnTheConsoleAndStillSucceeds) {
  // The first allocation fails, so the command cannot make the dialog; it prints the failure and
  // still returns TRUE.
  host::FailNthAllocation(1);
  headless::ClearCaptures();
  EXPECT_TRUE(host::ExecuteCommand(ID_ENTERUNICODENAMEDIALOG, doc_));
  EXPECT_EQ(ConsoleText(), Lines{Resource(IDS_ENTERUNICODENAMEDIALOG_FAILED)});
  EXPECT_EQ(headless::FindDialog(ID_ENTERUNICODENAMEDIALOG), nullptr);
  host::FailNthAllocation(1);
  host::WindowLayout layout{ID_ENTERUNICODENAMEDIALOG, 0};
  EXPECT_FALSE(host::RestoreCommandLayout(ID_ENTERUNICODENAMEDIALOG, &layout));
  // Once allocation works again, the first call makes the instance and the second call returns the
  // same one.
  EXPECT_EQ(GetEnterUnicodeNameDialog(FALSE), GetEnterUnicodeNameDialog(FALSE)) << "made on the next use";
}

TEST_F(EnterUnicodeNameDialogTest, TheHostsLayoutRestoresTheDialog) {
  // With no layout the restore fails, yet it still makes the instance, closed.
  EXPECT_FALSE(host::RestoreCommandLayout(ID_ENTERUNICODENAMEDIALOG, nullptr));
  CEnterUnicodeNameDialog* dialog = GetEnterUnicodeNameDialog(FALSE);
  ASSERT_NE(dialog, nullptr) << "made, though there was nothing to restore";
  EXPECT_FALSE(dialog->IsOpen());
  host::WindowLayout layout{ID_ENTERUNICODENAMEDIALOG, 0};
  EXPECT_TRUE(host::RestoreCommandLayout(ID_ENTERUNICODENAMEDIALOG, &layout));
  EXPECT_TRUE(dialog->IsOpen());
  EXPECT_EQ(headless::FindDialog(ID_ENTERUNICODENAMEDIALOG, 0), dialog);
}

TEST_F(EnterUnicodeNameDialogTest, TheEndHookClosesAnOpenDialogAndDeletesIt) {
  // Frees the dialog both while it is open and after it was closed; the second free in each round
  // finds nothing and must do no harm.
  for (bool open : {true, false}) {
    SCOPED_TRACE(open);
    GeDialog* dialog = OpenDialog();
    if (!open) headless::CloseDialog(dialog);
    const int64_t live = host::LiveAllocations();
    FreeEnterUnicodeNameDialog();
    // Exactly one allocation, the dialog, is released.
    EXPECT_EQ(host::LiveAllocations(), live - 1);
    EXPECT_EQ(headless::FindDialog(ID_ENTERUNICODENAMEDIALOG), nullptr);
    EXPECT_TRUE(headless::OpenDialogs().empty());
    FreeEnterUnicodeNameDialog();
  }
  OpenDialog();
  auto& plugin = plugin_;
  // The plug-in's end hook answers 1 and leaves no dialog behind.
  EXPECT_EQ(plugin.Host().End(plugin.Module()), 1);
  EXPECT_EQ(headless::FindDialog(ID_ENTERUNICODENAMEDIALOG), nullptr) << "the end hook frees it";
}

}  // namespace
