#ifndef BRIMWICK_TESTS_SCENE_FIXTURE_H
#define BRIMWICK_TESTS_SCENE_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "headless/plugin_fixture.h"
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

  headless::StartedPlugin plugin_{ODDMERE_PLUGIN_DIR, "Brimwick", c4d_main};
  BaseDocument* doc_ = nullptr;
};

#endif
