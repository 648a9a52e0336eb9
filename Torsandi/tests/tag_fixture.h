#ifndef TORSANDI_TESTS_TAG_FIXTURE_H
#define TORSANDI_TESTS_TAG_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KinematicExpressions/TorsandiIds.h"
#include "headless/plugin_fixture.h"
#include "host/evaluate.h"

namespace torsandi_test {

using Lines = std::vector<std::string>;

// The plug-in started in-process, a fresh active document and an empty console.
class TagTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plugin_.Started());
    doc_ = headless::NewActiveDocument();
    headless::ClearCaptures();
  }

  // A tag of that type on the object, initialised by the plug-in.
  BaseTag* AddTag(BaseObject* op, LONG type) {
    BaseTag* tag = headless::AddTag(op, type);
    EXPECT_NE(tag, nullptr) << type;
    return tag;
  }

  BaseObject* Null(const std::string& name, const Vector& pos = Vector(), BaseObject* parent = nullptr) {
    BaseObject* op = headless::AddNullObject(doc_, name, parent);
    op->SetPos(pos);
    return op;
  }

  // Moves op under a new parent scaled to zero along y: no local matrix
  // gives a global one under it.
  BaseObject* UnderFlatParent(BaseObject* op) {
    BaseObject* parent = Null("Flat", Vector(1, 2, 3));
    parent->SetScale(Vector(2, 0, 2));
    op->Remove();
    doc_->InsertObject(op, parent, nullptr);
    return parent;
  }

  // Puts op at an odd place and checks later that nothing moved it.
  struct KeptPlacement {
    explicit KeptPlacement(BaseObject* object) : op(object) {
      op->SetPos(Vector(4, -5, 6));
      op->SetRot(Vector(0.5f, -0.25f, 0.125f));
      op->SetScale(Vector(1.5f, 2.5f, 0.5f));
    }
    void ExpectKept() const {
      EXPECT_EQ(op->GetPos(), Vector(4, -5, 6));
      EXPECT_EQ(op->GetRot(), Vector(0.5f, -0.25f, 0.125f));
      EXPECT_EQ(op->GetScale(), Vector(1.5f, 2.5f, 0.5f));
    }
    BaseObject* op;
  };

  static BaseContainer& Data(BaseTag* tag) { return *tag->GetDataInstance(); }
  static LONG Execute(BaseTag* tag) { return host::ExecuteTag(tag); }

  static std::string S(LONG id) { return headless::Utf8(GeLoadString(id)); }

  static std::string HelpText(BaseTag* tag) {
    String text("incoming text");
    tag->GetNodeData()->GetBubbleHelp(tag, text);
    return headless::Utf8(text);
  }

  static Bool Enabled(BaseTag* tag, LONG id) {
    return tag->GetNodeData()->GetDEnabling(tag, DescID(DescLevel(id)), GeData(), 0, nullptr);
  }

  headless::StartedPlugin plugin_{ODDMERE_PLUGIN_DIR, "Torsandi", c4d_main};
  BaseDocument* doc_ = nullptr;
};

inline void ExpectNear(const Vector& actual, const Vector& expected, double tolerance = 1e-4) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace torsandi_test

#endif
