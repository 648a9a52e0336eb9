/*
 * Tests the scene helpers on small hierarchies of null objects built in a fresh active document,
 * which TearDown removes. Each test sets up a tree, then checks paths, pre-order steps, unfolding,
 * name searches with depth and relative limits, and tag searches against the exact objects or tags
 * it expects. Tags are plain BaseTags of chosen types, appended after the last tag so that their
 * order matches creation order.
 */
#include <gtest/gtest.h>

#include <limits>

#include "BaseClasses/SceneHelpers.h"
#include "headless/test_facade.h"
#include "host/documents.h"

namespace {

using headless::AddNullObject;
using headless::Utf8;

// Any type other than ID_BLOCKFOLDINGTAG, so that the fold check has to pass over a foreign tag.
constexpr LONG kOtherTag = 990100;
constexpr LONG kLongMax = std::numeric_limits<LONG>::max();

class SceneHelpersTest : public ::testing::Test {
 protected:
  void TearDown() override { host::KillAllDocuments(); }

  BaseObject* Add(const std::string& name, BaseObject* parent = nullptr) { return AddNullObject(doc_, name, parent); }

  // A plain tag of any type: the searches look at types only.
  static BaseTag* Tag(BaseObject* object, LONG type) {
    BaseTag* tag = NewObj<BaseTag>(type, nullptr);
    // Inserting after the current last tag keeps tags in creation order, which the FindTag and
    // FindNextTag expectations rely on.
    object->InsertTag(tag, GetLastTag(object));
    return tag;
  }

  BaseDocument* doc_ = headless::NewActiveDocument();
};

TEST_F(SceneHelpersTest, ObjectPathJoinsTheAncestorsNames) {
  BaseObject* root = Add("Root");
  BaseObject* arm = Add("Arm", Add("Body", root));
  EXPECT_EQ(Utf8(GetObjectPath(arm)), "Root:Body:Arm");
  EXPECT_EQ(Utf8(GetObjectPath(root)), "Root");
  EXPECT_EQ(Utf8(GetObjectPath(nullptr)), "");
}

TEST_F(SceneHelpersTest, NextInBranchWalksPreOrderWithoutLeavingTheBranch) {
  BaseObject* a = Add("a");
  BaseObject* a1 = Add("a1", a);
  BaseObject* a11 = Add("a11", a1);
  BaseObject* a2 = Add("a2", a);
  BaseObject* b = Add("b");
  struct Case {
    BaseObject* op;
    BaseObject* stop;
    Bool descend;
    BaseObject* next;
  };
  // Traces: from a11 with no child or sibling the walk climbs to a1 and gives a2, and from a2 it
  // climbs to a and gives b. With stop a1, a11 climbs onto stop and gets null. With op equal to
  // stop nothing follows.
  for (const Case& c : {Case{a, nullptr, TRUE, a1}, Case{a11, nullptr, TRUE, a2}, Case{a2, nullptr, TRUE, b},
                        Case{b, nullptr, TRUE, nullptr}, Case{a, nullptr, FALSE, b}, Case{a1, a, FALSE, a2},
                        Case{a11, a1, TRUE, nullptr}, Case{a2, a, TRUE, nullptr}, Case{a, a, FALSE, nullptr}}) {
    EXPECT_EQ(GetNextInBranch(c.op, c.stop, c.descend), c.next)
        << Utf8(c.op->GetName()) << " " << (c.stop ? Utf8(c.stop->GetName()) : "-") << " " << c.descend;
  }
}

TEST_F(SceneHelpersTest, ExpandParentsSkipsOnlyTheBlockedAncestor) {
  struct Case {
    Bool respectBlockFolding;
    bool midUnfolded;
  };
  // Only the tagged middle ancestor depends on the flag, and the ancestors above and below it
  // unfold either way.
  for (const Case& c : {Case{TRUE, false}, Case{FALSE, true}}) {
    SCOPED_TRACE(c.respectBlockFolding);
    BaseObject* top = Add("Top");
    BaseObject* mid = Add("Mid", top);
    BaseObject* low = Add("Low", mid);
    BaseObject* object = Add("Object", low);
    // The foreign tag is first, so the search for the block folding tag has to skip it.
    Tag(mid, kOtherTag);
    Tag(mid, ID_BLOCKFOLDINGTAG);
    // A bit set beforehand must survive, which shows the fold bit is added and not written over
    // the other bits.
    top->SetBit(0x2);
    ExpandParents(object, c.respectBlockFolding);
    EXPECT_EQ(top->GetAllBits(), 0x2 | OBJECT_FOLD_BIT) << "other bits stay";
    EXPECT_EQ(mid->GetBit(OBJECT_FOLD_BIT), c.midUnfolded ? TRUE : FALSE);
    EXPECT_TRUE(low->GetBit(OBJECT_FOLD_BIT));
    // Only ancestors change, and the object itself keeps no bits.
    EXPECT_EQ(object->GetAllBits(), 0);
  }
}

TEST_F(SceneHelpersTest, SearchByNameIsPreOrderAndDepthLimited) {
  // The parent shares the name, so a match on it would show the search wrongly including its
  // start.
  BaseObject* parent = Add("Twin");
  BaseObject* first = Add("First", parent);
  BaseObject* grandchild = Add("Twin", first);
  BaseObject* second = Add("Twin", parent);
  const String twin("Twin");

  // Pre-order reaches the grandchild under First before the later child second.
  EXPECT_EQ(FindObjectByName(twin, parent), grandchild) << "the parent itself never matches";
  EXPECT_EQ(FindObjectByNameDepth(twin, parent, 1), second);
  EXPECT_EQ(FindObjectByNameDepth(twin, parent, 2), grandchild);
  EXPECT_EQ(FindObjectByNameDepth(twin, parent, 0), nullptr);
  EXPECT_EQ(FindObjectByNameDepth(twin, parent, -1), nullptr);
  EXPECT_EQ(FindObjectByName("Missing", parent), nullptr);
  EXPECT_EQ(FindObjectByName(twin, nullptr), nullptr);
  EXPECT_EQ(FindObjectByName(twin, second), nullptr) << "a leaf has no descendants";
}

TEST_F(SceneHelpersTest, SearchResumesAfterClimbingOutOfDeepBranches) {
  BaseObject* parent = Add("Parent");
  // The chain makes the search climb several levels at once. The Target under Outside, a top-level
  // object after Parent, would be found only if the climb went past Parent.
  BaseObject* deep = Add("A", Add("A", Add("A", parent)));
  Add("A", deep);
  BaseObject* later = Add("Target", parent);
  Add("Target", Add("Outside"));
  EXPECT_EQ(FindObjectByName("Target", parent), later);
}

TEST_F(SceneHelpersTest, RelativeSearch) {
  // Top
  //   Upper
  //     Object
  //       Child
  //     Sibling
  //       Nephew
  //   Aunt
  //     Cousin
  BaseObject* top = Add("Top");
  BaseObject* upper = Add("Upper", top);
  BaseObject* object = Add("Object", upper);
  BaseObject* child = Add("Child", object);
  BaseObject* sibling = Add("Sibling", upper);
  BaseObject* nephew = Add("Nephew", sibling);
  BaseObject* aunt = Add("Aunt", top);
  BaseObject* cousin = Add("Cousin", aunt);
  BaseObject* other = Add("Other");

  struct Case {
    const char* name;
    BaseObject* from;
    LONG levelsUp;
    LONG depth;
    BaseObject* expected;
  };
  // For Object, levelsUp 0 makes Upper the root, whose children are Object and Sibling. levelsUp 1
  // makes Top the root, whose children are Upper and Aunt. Each extra depth step reaches one level
  // deeper, such as Nephew or Cousin.
  const Case cases[] = {
      {"Sibling", object, 0, 0, sibling},
      {"Object", object, 0, 0, object},
      {"Nephew", object, 0, 0, nullptr},
      {"Child", object, 0, 0, nullptr},
      {"Nephew", object, 0, 1, nephew},
      {"Child", object, 0, 1, child},
      {"Aunt", object, 1, 0, aunt},
      {"Upper", object, 1, 0, upper},
      {"Sibling", object, 1, 0, nullptr},
      {"Cousin", object, 1, 1, cousin},
      // Above the top-level ancestor there is nothing: the search stays below it.
      {"Upper", object, 5, 0, upper},
      {"Sibling", object, 5, 0, nullptr},
      {"Other", object, 5, 0, nullptr},
      {"Child", top, 0, 0, nullptr},
      {"Upper", top, 0, 0, upper},
      {"Sibling", object, -3, -3, sibling},
      {"Child", object, kLongMax, kLongMax, child},
      {"Nephew", object, 0, kLongMax, nephew},
      {"Other", other, kLongMax, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.levelsUp) + " " + std::to_string(c.depth));
    EXPECT_EQ(FindObjectByNameRelative(c.name, c.from, c.levelsUp, c.depth), c.expected);
  }
  EXPECT_EQ(FindObjectByNameRelative("Top", nullptr, 0, 0), nullptr);
}

TEST_F(SceneHelpersTest, TagSearches) {
  BaseObject* object = Add("Object");
  EXPECT_EQ(FindTag(object, -1), nullptr);
  EXPECT_EQ(GetLastTag(object), nullptr);

  BaseTag* a1 = Tag(object, 1000);
  BaseTag* b = Tag(object, 2000);
  BaseTag* a2 = Tag(object, 1000);
  EXPECT_EQ(FindTag(object, -1), a1);
  EXPECT_EQ(FindTag(object, 2000), b);
  EXPECT_EQ(FindTag(object, 3000), nullptr);
  EXPECT_EQ(FindTag(nullptr, 1000), nullptr);
  EXPECT_EQ(FindNextTag(a1, 1000), a2);
  EXPECT_EQ(FindNextTag(a1, -1), b);
  EXPECT_EQ(FindNextTag(a2, -1), nullptr);
  EXPECT_EQ(FindNextTag(nullptr, -1), nullptr);
  EXPECT_EQ(GetLastTag(object), a2);

  // With no previous tag, FindTagAfter must agree with FindTag for any type, the missing one
  // included.
  for (LONG type : {-1, 1000, 2000, 3000}) EXPECT_EQ(FindTagAfter(object, nullptr, type), FindTag(object, type));
  std::vector<BaseTag*> walked;
  // The usual walk over all tags of one type skips b and ends after a2.
  for (BaseTag* tag = FindTag(object, 1000); tag; tag = FindTagAfter(object, tag, 1000)) walked.push_back(tag);
  EXPECT_EQ(walked, (std::vector<BaseTag*>{a1, a2}));
}

}  // namespace
