#include <gtest/gtest.h>

#include <new>

#include "c4d.h"
#include "headless/failing_new.h"
#include "host/host_table.h"

namespace {

using c4d_abi::Abi;

// While one lives, the next operator new of the program, the host library's
// included, throws std::bad_alloc as when memory runs out.
class FailingNew {
 public:
  FailingNew() { headless::FailNthNew(1); }
  ~FailingNew() { headless::FailNthNew(0); }
  FailingNew(const FailingNew&) = delete;
  FailingNew& operator=(const FailingNew&) = delete;
};

const String kLongText = "longer than any string kept in place";

// Entries run out of memory: each answers its failure and throws nothing at
// the plug-in, which calls it as C.
class HostTableFailureTest : public ::testing::Test {
 protected:
  const C4D_HostTable table_ = host::MakeHostTable();
};

TEST_F(HostTableFailureTest, AnAssignmentAnswersItsOwnObject) {
  String text;
  C4D_String* answer = nullptr;
  {
    FailingNew failing;
    answer = table_.String_Append(Abi<String*>::ToC(&text), Abi<const String*>::ToC(&kLongText));
  }
  EXPECT_EQ(answer, Abi<String*>::ToC(&text));
}

// A new string that finds no memory comes out empty (the string contract),
// and reaches the caller's object through the entry without an exception.
TEST_F(HostTableFailureTest, AValueResultWithoutMemoryIsAnEmptyText) {
  String result = "kept";
  {
    FailingNew failing;
    table_.String_Concat(Abi<const String*>::ToC(&kLongText), Abi<const String*>::ToC(&kLongText),
                         Abi<String*>::ToC(&result));
  }
  EXPECT_EQ(result.GetLength(), 0);
}

TEST_F(HostTableFailureTest, AConstructionLeavesAnEmptyObject) {
  alignas(String) unsigned char storage[sizeof(String)];
  String* made = reinterpret_cast<String*>(storage);
  {
    FailingNew failing;
    table_.String_NewCopy(Abi<String*>::ToC(made), Abi<const String*>::ToC(&kLongText));
  }
  EXPECT_EQ(made->GetLength(), 0);
  made->~String();
}

TEST_F(HostTableFailureTest, ACallWithAResultAnswersFalse) {
  Description description;
  const DescID id(DescLevel(1000, DTYPE_LONG, 0));
  const DescID topLevel;
  BaseContainer settings;
  settings.SetString(DESC_NAME, kLongText);
  Bool answer = TRUE;
  {
    FailingNew failing;
    answer =
        table_.Description_SetParameter(Abi<Description*>::ToC(&description), Abi<const DescID*>::ToC(&id),
                                        Abi<const BaseContainer*>::ToC(&settings), Abi<const DescID*>::ToC(&topLevel));
  }
  EXPECT_FALSE(answer);
}

TEST_F(HostTableFailureTest, AServiceAnswersNull) {
  HostResource* resource = nullptr;
  {
    FailingNew failing;
    resource = table_.LoadResource(ODDMERE_PLUGIN_DIR "/Quellary");
  }
  EXPECT_EQ(resource, nullptr);
  table_.FreeResource(resource);
}

TEST_F(HostTableFailureTest, ACallWithoutResultReturns) {
  BaseContainer container;
  bool thrown = false;
  try {
    FailingNew failing;
    table_.BaseContainer_SetString(Abi<BaseContainer*>::ToC(&container), 1, Abi<const String*>::ToC(&kLongText));
  } catch (...) {
    thrown = true;
  }
  EXPECT_FALSE(thrown);
}

}  // namespace
