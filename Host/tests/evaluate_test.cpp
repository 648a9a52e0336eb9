/*
 * Checks document evaluation: host::EvaluateDocument visits objects in depth-first pre-order and,
 * on each object, runs its tags in list order. Only tags of a type registered with TAG_EXPRESSION
 * run. RecordingTag logs each call into g_calls as "object/tag", marking a document mismatch.
 * SetUp registers both tag types on the same allocator, and TearDown frees documents and
 * registrations so that tests start empty.
 */
#include "host/evaluate.h"

#include <gtest/gtest.h>

#include "headless/test_facade.h"
#include "host/documents.h"
#include "host/registry.h"

namespace {

// Filled by RecordingTag::Execute, which has no other way to report back; SetUp clears it before
// each test.
std::vector<std::string> g_calls;

// Records the name of the object it is executed on, and its own name.
class RecordingTag : public TagData {
 public:
  static NodeData* Alloc() { return NewObj<RecordingTag>(); }
  // The suffix shows up in the expected strings only if the document passed in is not the object's
  // own document.
  LONG Execute(BaseTag* tag, BaseDocument* doc, BaseObject* op, BaseThread*, LONG, LONG) override {
    g_calls.push_back(headless::Utf8(op->GetName()) + "/" + headless::Utf8(tag->GetName()) +
                      (doc == op->GetDocument() ? "" : " (wrong document)"));
    return 0;
  }
};

// Two ids on the same RecordingTag class: only kEvaluated carries TAG_EXPRESSION, so the recorded
// calls show which flag decides evaluation.
constexpr LONG kEvaluated = 990101;
constexpr LONG kNotEvaluated = 990102;

class EvaluateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    host::Registry::Get().RegisterTag(
        {kEvaluated, "E", TAG_VISIBLE | TAG_EXPRESSION, RecordingTag::Alloc, "", "", 0, nullptr});
    host::Registry::Get().RegisterTag(
        {kNotEvaluated, "N", TAG_VISIBLE | TAG_MULTIPLE, RecordingTag::Alloc, "", "", 0, nullptr});
  }
  void TearDown() override {
    host::KillAllDocuments();
    host::Registry::Get().Clear();
  }

  // Adds a tag of the given type to op and names it, so the log can tell tags on the same object
  // apart.
  void Tag(BaseObject* op, LONG type, const char* name) { headless::AddTag(op, type)->SetName(name); }
};

// The tree is a{a1{a11}, a2}, b. Tags are added to b first, yet b/1 comes last, so order follows
// the hierarchy. On a, the kNotEvaluated tag "2" is skipped between "1" and "3", and a1
// contributes nothing.
TEST_F(EvaluateTest, ObjectsInPreOrderAndTagsInTheirOrder) {
  BaseDocument* doc = headless::NewActiveDocument();
  BaseObject* a = headless::AddNullObject(doc, "a");
  BaseObject* a1 = headless::AddNullObject(doc, "a1", a);
  BaseObject* a11 = headless::AddNullObject(doc, "a11", a1);
  BaseObject* a2 = headless::AddNullObject(doc, "a2", a);
  BaseObject* b = headless::AddNullObject(doc, "b");
  Tag(b, kEvaluated, "1");
  Tag(a2, kEvaluated, "1");
  Tag(a11, kEvaluated, "1");
  Tag(a, kEvaluated, "1");
  Tag(a, kNotEvaluated, "2");
  Tag(a, kEvaluated, "3");
  Tag(a1, kNotEvaluated, "1");
  host::EvaluateDocument(doc);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a/1", "a/3", "a11/1", "a2/1", "b/1"}));
  g_calls.clear();
  // a's second tag is the kNotEvaluated one, so ExecuteTag refuses it with -1. The first tag runs,
  // returns its Execute result 0 and logs one call.
  EXPECT_EQ(host::ExecuteTag(a->GetFirstTag()->GetNext()), -1);
  EXPECT_EQ(host::ExecuteTag(a->GetFirstTag()), 0);
  EXPECT_EQ(g_calls, std::vector<std::string>{"a/1"});
}

}  // namespace
