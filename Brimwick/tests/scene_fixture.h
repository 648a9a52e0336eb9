#ifndef BRIMWICK_TESTS_SCENE_FIXTURE_H
#define BRIMWICK_TESTS_SCENE_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "headless/dialog_simulator.h"
#include "headless/plugin_fixture.h"
#include "host/commands.h"
#include "host/undo.h"

// Brimwick started in-process, with an empty active document.
class BrimwickSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plugin_.Started());
    doc_ = headless::NewActiveDocument();
    host::ClearEventLog();
  }

  BaseObject* Add(const std::string& name, BaseObject* parent = nullptr) {
    return headless::AddNullObject(doc_, name, parent);
  }
  void Select(BaseObject* op) { doc_->SetActiveObject(op, SELECTION_ADD); }

  // Runs the command of a dialog, with activeTag (when given) as the one
  // active tag, and returns the dialog it opened; the console and message
  // boxes are cleared after.
  GeDialog* OpenByCommand(LONG commandId, BaseTag* activeTag = nullptr) {
    if (activeTag) doc_->SetActiveTag(activeTag);
    EXPECT_TRUE(host::ExecuteCommand(commandId, doc_));
    GeDialog* dialog = headless::FindDialog(commandId);
    EXPECT_NE(dialog, nullptr);
    headless::ClearCaptures();
    return dialog;
  }
  // Forgets the console, message boxes, undo steps and refresh requests.
  void Forget() {
    headless::ClearCaptures();
    host::ClearUndoSteps(doc_);
    host::ClearEventLog();
  }

  headless::StartedPlugin plugin_{ODDMERE_PLUGIN_DIR, "Brimwick", c4d_main};
  BaseDocument* doc_ = nullptr;
};

#endif
