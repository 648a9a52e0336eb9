/*
 * Tests that an exception thrown out of any plug-in entry point is caught by the host at that
 * call. The call then returns a fixed failure value, and the console gets exactly one line naming
 * the plug-in, the entry point and the exception's message. SetUp registers a throwing command and
 * a throwing tag under one resource. The test itself opens a throwing dialog and adds an
 * in-process module whose main function throws on messages. TearDown frees the documents, clears
 * the registry and clears the captured console text, so no test sees another's state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "c4d.h"
#include "headless/dialog_simulator.h"
#include "headless/headless_host.h"
#include "headless/test_facade.h"
#include "host/commands.h"
#include "host/dialog_window.h"
#include "host/documents.h"
#include "host/evaluate.h"
#include "host/registry.h"

namespace {

constexpr LONG kCommand = 990201;
constexpr LONG kTag = 990202;
constexpr LONG kButton = 1000;

// A plug-in whose methods throw, as plug-in code never may: the host stops
// the exception at its call, names the plug-in and goes on.
const HostResource kResource{"/plugins/Thrower/res", {}};

// Marking this [[noreturn]] lets the overrides below return Bool or LONG while their body is only
// this call, with no return statement after it.
[[noreturn]] void Throw() { throw std::runtime_error("thrown on purpose"); }

class ThrowingCommand : public CommandData {
 public:
  Bool Execute(BaseDocument*) override { Throw(); }
  LONG GetState(BaseDocument*) override { Throw(); }
  Bool RestoreLayout(void*) override { Throw(); }
};

class ThrowingTag : public TagData {
 public:
  static NodeData* Alloc() { return NewObj<ThrowingTag>(); }
  LONG Execute(BaseTag*, BaseDocument*, BaseObject*, BaseThread*, LONG, LONG) override { Throw(); }
  // Only MSG_CHANGE throws, and every other message type returns TRUE, so only the case that sends
  // MSG_CHANGE takes the failure path.
  Bool Message(GeListNode*, LONG type, void*) override {
    if (type == MSG_CHANGE) Throw();
    return TRUE;
  }
};

class ThrowingDialog : public GeDialog {
 public:
  // Adds one button gadget with id kButton straight into the host's record of this window, so
  // ClickGadget below has a target; it returns TRUE, so Open succeeds.
  Bool CreateLayout() override {
    host::Gadget button;
    button.entry = {kButton, host::GadgetKind::Button, String(), true};
    host::WindowOf(this)->gadgets.push_back(button);
    return TRUE;
  }
  Bool Command(LONG, const BaseContainer&) override { Throw(); }
  Bool CoreMessage(LONG, const BaseContainer&) override { Throw(); }
  Bool AskClose() override { Throw(); }
};

// Throws only for C4DPL_MESSAGE; every other action returns TRUE.
LONG ThrowingMain(LONG action, void*, void*, void*) {
  if (action == C4DPL_MESSAGE) Throw();
  return TRUE;
}

class PluginExceptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::Registry::Get().RegisterCommand({kCommand, "Thrower", 0, "", "", NewObj<ThrowingCommand>(), &kResource});
    host::Registry::Get().RegisterTag(
        {kTag, "Thrower", TAG_VISIBLE | TAG_EXPRESSION, ThrowingTag::Alloc, "", "", 0, &kResource});
    headless::ClearCaptures();
  }
  void TearDown() override {
    host::KillAllDocuments();
    host::Registry::Get().Clear();
    headless::ClearCaptures();
  }

  // The exact single console line the host is expected to print for one failed call named by call.
  static std::vector<std::string> Report(const std::string& call) {
    return {"Thrower: an exception left the plug-in in " + call + " (thrown on purpose)"};
  }
};

TEST_F(PluginExceptionTest, EveryCallIntoThePluginEndsAtTheHostWithItsFailureAndAConsoleLine) {
  BaseDocument* doc = headless::NewActiveDocument();
  BaseTag* tag = headless::AddTag(headless::AddNullObject(doc, "Holder"), kTag);
  ASSERT_NE(tag, nullptr);
  ThrowingDialog dialog;
  ASSERT_TRUE(dialog.Open(TRUE, kCommand, -1, -1, 0, 0, 0));
  headless::HeadlessHost host;
  headless::PluginModule* module = host.Add(headless::PluginModule::InProcess("/plugins/Thrower", ThrowingMain));
  host::WindowLayout layout{kCommand, 0};

  // Each case pairs the entry-point name used in the report with a call and the value the host
  // returns when that call threw; ClickGadget's empty result becomes -2, so that no result cannot
  // pass as FALSE.
  struct Case {
    const char* call;
    std::function<LONG()> run;
    LONG answer;
  };
  const Case cases[] = {
      {"TagData::Execute", [&] { return host::ExecuteTag(tag); }, -1},
      {"NodeData::Message", [&] { return tag->Message(MSG_CHANGE, nullptr); }, FALSE},
      {"CommandData::Execute", [&] { return host::ExecuteCommand(kCommand, doc); }, FALSE},
      {"CommandData::GetState", [&] { return host::CommandState(kCommand, doc); }, 0},
      {"CommandData::RestoreLayout", [&] { return host::RestoreCommandLayout(kCommand, &layout); }, FALSE},
      {"GeDialog::Message", [&] { return headless::ClickGadget(&dialog, kButton).value_or(-2); }, FALSE},
      {"GeDialog::CoreMessage", [&] { return headless::SendCoreMessage(EVMSG_CHANGE); }, 1},
      {"GeDialog::AskClose", [&] { return static_cast<LONG>(headless::CloseDialog(&dialog)); }, FALSE},
      {"c4d_main", [&] { return host.Message(*module, 1); }, FALSE},
  };
  // A second round shows that a plug-in which threw is still called again and still reported each
  // time.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      // Clearing before every call makes the console comparison see only that call's output.
      headless::ClearCaptures();
      EXPECT_EQ(c.run(), c.answer) << c.call;
      EXPECT_EQ(headless::ConsoleText(), Report(c.call));
    }
  }
  // AskClose threw in both rounds, so CloseDialog refused both times.
  EXPECT_TRUE(dialog.IsOpen()) << "a dialog whose AskClose failed stays open";
  headless::ClearCaptures();
  // A whole-document evaluation reaches the tag's Execute as well and reports it with the same
  // line.
  host::EvaluateDocument(doc);
  EXPECT_EQ(headless::ConsoleText(), Report("TagData::Execute"));
}

}  // namespace
