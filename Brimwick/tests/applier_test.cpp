/*
 * Tests the CVandrelApplier branch walk with a recording subclass that logs every hook call and
 * answers FALSE for chosen names. For each object the walk calls ShouldApply, then Apply only if
 * that allowed it, then ShouldDescend. The cases cover depth-first traversal in sibling order, the
 * whole active document when no start is given, how skip, refused-descent and failure answers
 * shape the walk and its result, and walking very deep or very wide trees.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/VandrelApplier.h"
#include "headless/test_facade.h"
#include "host/documents.h"

namespace {

using Calls = std::vector<std::string>;

// Appliers live on their user's stack: none is deleted through the base.
static_assert(!std::is_destructible_v<CVandrelApplier>);

// Records every call as "<slot> <name>": slot S (ShouldApply), A (Apply), D (ShouldDescend).
class CRecordingApplier : public CVandrelApplier {
 public:
  Bool Apply(BaseObject* op) override { return Record("A", op, failApply); }
  Bool ShouldApply(BaseObject* op) override { return Record("S", op, skipApply); }
  Bool ShouldDescend(BaseObject* op) override { return Record("D", op, skipDescend); }

  Calls calls;
  std::set<std::string> failApply, skipApply, skipDescend;

 private:
  // The same set lookup drives all three hooks, so a test picks per name which hook answers FALSE.
  Bool Record(const char* slot, BaseObject* op, const std::set<std::string>& no) {
    const std::string name = headless::Utf8(op->GetName());
    calls.push_back(std::string(slot) + " " + name);
    return no.count(name) ? FALSE : TRUE;
  }
};

// Every object's three calls, in the order given.
Calls Visits(std::initializer_list<const char*> names) {
  Calls calls;
  for (const char* name : names)
    for (const char* slot : {"S ", "A ", "D "}) calls.push_back(slot + std::string(name));
  return calls;
}

class ApplierTest : public ::testing::Test {
 protected:
  // Disposes of every document after each test; gtest builds the fixture anew for each test, so
  // doc_ is always a fresh active document.
  void TearDown() override { host::KillAllDocuments(); }

  BaseObject* Add(const std::string& name, BaseObject* parent = nullptr) {
    return headless::AddNullObject(doc_, name, parent);
  }

  // R with children A (A1, A2), B and C; T beside R.
  void Tree() {
    r_ = Add("R");
    a_ = Add("A", r_);
    Add("A1", a_);
    Add("A2", a_);
    Add("B", r_);
    Add("C", r_);
    Add("T");
  }

  BaseDocument* doc_ = headless::NewActiveDocument();
  BaseObject* r_ = nullptr;
  BaseObject* a_ = nullptr;
  CRecordingApplier applier_;
};

TEST_F(ApplierTest, AnEmptyDocumentCallsNothing) {
  // With a null start the walk covers the active document, which is empty here, so no hook runs
  // and the result is TRUE.
  EXPECT_TRUE(applier_.ApplyToBranch(nullptr));
  EXPECT_TRUE(applier_.calls.empty());
}

TEST_F(ApplierTest, VisitsABranchDepthFirstInSiblingOrder) {
  Tree();
  EXPECT_TRUE(applier_.ApplyToBranch(r_));
  EXPECT_EQ(applier_.calls, Visits({"R", "A", "A1", "A2", "B", "C"}));

  applier_.calls.clear();
  EXPECT_TRUE(applier_.ApplyToDescendants(r_));
  // ApplyToDescendants leaves out the start itself but walks everything beneath it.
  EXPECT_EQ(applier_.calls, Visits({"A", "A1", "A2", "B", "C"}));

  applier_.calls.clear();
  EXPECT_TRUE(applier_.ApplyToBranch(a_));
  EXPECT_EQ(applier_.calls, Visits({"A", "A1", "A2"})) << "never the siblings or parent of the start";
}

TEST_F(ApplierTest, WithoutAStartTheWholeActiveDocument) {
  Tree();
  EXPECT_TRUE(applier_.ApplyToBranch(nullptr));
  EXPECT_EQ(applier_.calls, Visits({"R", "A", "A1", "A2", "B", "C", "T"}));
}

TEST_F(ApplierTest, ALeafGivesApplysResult) {
  BaseObject* leaf = Add("L");
  struct Case {
    bool skipApply;
    bool failApply;
    Calls calls;
    Bool result;
  };
  // The third case also fails Apply, but ShouldApply refuses first, so Apply is never called and
  // the result stays TRUE; only an Apply that actually runs and fails makes it FALSE.
  for (const Case& c : {Case{false, false, {"S L", "A L", "D L"}, TRUE},
                        Case{false, true, {"S L", "A L", "D L"}, FALSE}, Case{true, true, {"S L", "D L"}, TRUE}}) {
    CRecordingApplier applier;
    if (c.skipApply) applier.skipApply.insert("L");
    if (c.failApply) applier.failApply.insert("L");
    EXPECT_EQ(applier.ApplyToBranch(leaf), c.result);
    EXPECT_EQ(applier.calls, c.calls);
  }
}

TEST_F(ApplierTest, SkippingAnObjectStillVisitsItsChildrenUnlessDescentIsRefused) {
  Tree();
  applier_.skipApply.insert("A");
  applier_.skipDescend.insert("B");
  // r_->GetDown()->GetNext() is B, the second child of R.
  Add("B1", r_->GetDown()->GetNext());
  EXPECT_TRUE(applier_.ApplyToBranch(r_));
  // A is skipped, so it gets only S and D, but its children are still walked; B is applied, but
  // its D answers FALSE, so B1 is never reached.
  Calls expected = Visits({"R"});
  for (const char* call : {"S A", "D A"}) expected.push_back(call);
  const Calls rest = Visits({"A1", "A2", "B", "C"});
  expected.insert(expected.end(), rest.begin(), rest.end());
  EXPECT_EQ(applier_.calls, expected) << "B1 is not visited";
}

TEST_F(ApplierTest, AFailureGoesOnOrStopsAtOnce) {
  Tree();
  applier_.failApply.insert("A");
  EXPECT_FALSE(applier_.ApplyToBranch(r_));
  // Without stop-on-failure, a failing Apply only turns the result FALSE, and the walk still
  // reaches every object.
  EXPECT_EQ(applier_.calls, Visits({"R", "A", "A1", "A2", "B", "C"}));

  CRecordingApplier stopping;
  stopping.failApply.insert("A");
  stopping.SetStopOnFailure(TRUE);
  EXPECT_FALSE(stopping.ApplyToBranch(r_));
  // With stop-on-failure, the walk ends right after the failing Apply, without even asking A's
  // ShouldDescend.
  EXPECT_EQ(stopping.calls, (Calls{"S R", "A R", "D R", "S A", "A A"}));

  CRecordingApplier atTheStart;
  atTheStart.failApply.insert("R");
  atTheStart.SetStopOnFailure(TRUE);
  EXPECT_FALSE(atTheStart.ApplyToBranch(r_));
  EXPECT_EQ(atTheStart.calls, (Calls{"S R", "A R"}));
}

// A walk that recursed per level or per sibling would exhaust the stack here.
TEST_F(ApplierTest, DeepAndWideBranchesAreWalkedOnAFixedStack) {
  constexpr int kCount = 300000;
  BaseObject* deep = Add("deep");
  BaseObject* wide = Add("wide");
  BaseObject* last = deep;
  for (int i = 0; i < kCount; ++i) last = Add("d", last);
  for (int i = 0; i < kCount; ++i) Add("w", wide);

  applier_.skipApply.insert("w");
  EXPECT_TRUE(applier_.ApplyToBranch(wide));
  // wide gets all three calls, and each of its 300000 children gets only S and D because Apply is
  // skipped: 3 + 2 × 300000 = 600003.
  EXPECT_EQ(applier_.calls.size(), 3u + 2u * kCount);
  applier_.calls.clear();
  applier_.failApply.insert("d");
  EXPECT_FALSE(applier_.ApplyToBranch(deep));
  // A failing Apply on every d neither stops nor prunes the walk: deep and its 300000 descendants
  // each get three calls.
  EXPECT_EQ(applier_.calls.size(), 3u * (kCount + 1));
}

}  // namespace
