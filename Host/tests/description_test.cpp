/*
 * Tests description resources. ParseDescription turns text lines into entries with ids, groups and
 * settings, takes names from a resource's numbered strings, and rejects malformed lines with an
 * error. With a temporary resource folder registered for a tag, it also tests Description loading,
 * the NodeData default GetDDescription, and SetParameter's rules on groups and replacement.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "headless/temp_folder.h"
#include "host/description_resource.h"
#include "host/registry.h"
#include "host/string_codec.h"
#include "test_types.h"

namespace {

// String ids 1 to 3 are what the name and cycle references in the parsed text resolve to.
HostResource Strings() {
  HostResource resource;
  resource.strings[1] = String("Switch");
  resource.strings[2] = String("Zero");
  resource.strings[3] = String("One");
  return resource;
}

TEST(DescriptionResourceTest, ParsesEntriesWithTheirSettings) {
  const HostResource strings = Strings();
  std::vector<host::DescEntry> entries;
  std::string error;
  ASSERT_TRUE(
      host::ParseDescription("# tag\ngroup 803 name 1\nbool 1000999 group 803 name 1\n"
                             "real 1109 group 803 min -1.5 max 2 step 0.5\nlong 7 cycle 0:2 1:3\n",
                             strings, &entries, &error))
      << error;
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].id[0].dtype, DTYPE_GROUP);
  EXPECT_EQ(entries[1].id[0].id, 1000999);
  EXPECT_EQ(entries[1].id[0].dtype, DTYPE_BOOL);
  EXPECT_EQ(entries[1].group[0].id, 803);
  EXPECT_TRUE(entries[1].settings.GetString(DESC_NAME) == String("Switch"));
  EXPECT_EQ(entries[2].settings.GetReal(DESC_MIN), -1.5f);
  EXPECT_EQ(entries[2].settings.GetReal(DESC_STEP), 0.5f);
  // The long has no group clause, so its group path is empty.
  EXPECT_EQ(entries[3].group.GetDepth(), 0);
  EXPECT_TRUE(entries[3].settings.GetContainer(DESC_CYCLE).GetString(1) == String("One"));
}

TEST(DescriptionResourceTest, RefusesMalformedLines) {
  const HostResource strings = Strings();
  // An unknown kind, a non-numeric id, an unknown string id, a missing group value, a bad number,
  // a cycle pair without a colon and an unknown clause.
  for (const char* bad :
       {"knob 1", "bool x", "bool 1 name 99", "bool 1 group", "real 1 min x", "long 1 cycle 0-2", "bool 1 colour 3"}) {
    std::vector<host::DescEntry> entries;
    std::string error;
    EXPECT_FALSE(host::ParseDescription(bad, strings, &entries, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

class DescriptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = headless::MakeTempFolder("desc");
    std::filesystem::create_directories(folder_ / "res" / "description");
    std::ofstream(folder_ / "res" / "strings.str") << "1 \"Switch\"\n";
    // One group 803 holding a bool named by string 1; Tplain is the name the tag's registration
    // below refers to.
    std::ofstream(folder_ / "res" / "description" / "Tplain.res") << "group 803\nbool 1000999 group 803 name 1\n";
    resource_ = host::LoadResource(folder_.u8string().c_str());
    ASSERT_NE(resource_, nullptr);
    host::Registry::Get().RegisterTag(
        {hosttest::kPlainTag, "Plain", 1, hosttest::AllocPlainTag, "Tplain", "", 0, resource_});
  }
  void TearDown() override {
    host::Registry::Get().Clear();
    host::FreeResource(resource_);
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  HostResource* resource_ = nullptr;
};

TEST_F(DescriptionTest, TheDefaultLoadsTheRegisteredDescription) {
  BaseTag* tag = BaseTag::Alloc(hosttest::kPlainTag);
  ASSERT_NE(tag, nullptr);
  Description description;
  LONG flags = 0;
  // With flags 0 the load runs and sets DESCFLAGS_DESC_LOADED.
  EXPECT_TRUE(tag->GetNodeData()->GetDDescription(tag, &description, flags));
  EXPECT_EQ(flags & DESCFLAGS_DESC_LOADED, DESCFLAGS_DESC_LOADED);
  ASSERT_NE(description.GetParameter(DescID(DescLevel(1000999))), nullptr);
  // The base GetDEnabling enables every parameter.
  EXPECT_TRUE(tag->GetNodeData()->GetDEnabling(tag, DescID(DescLevel(1000999)), GeData(), 0, nullptr));
  BaseTag::Free(tag);
}

TEST_F(DescriptionTest, SetParameterNeedsAnExistingGroup) {
  Description description;
  ASSERT_TRUE(description.LoadDescription("Tplain"));
  EXPECT_FALSE(description.LoadDescription("Tmissing"));
  BaseContainer settings = GetCustomDataTypeDefault(DTYPE_STATICTEXT);
  // 803 is a group in Tplain, so adding under it succeeds; 804 does not exist.
  EXPECT_TRUE(description.SetParameter(DescID(DescLevel(1002, DTYPE_STATICTEXT)), settings, DescID(DescLevel(803))));
  EXPECT_FALSE(description.SetParameter(DescID(DescLevel(1003)), settings, DescID(DescLevel(804))));
  EXPECT_FALSE(description.SetParameter(DescID(DescLevel(1004)), settings, DescID(DescLevel(1000999))))
      << "only a group holds entries";
  // An empty parent DescID adds the entry at the top level.
  EXPECT_TRUE(description.SetParameter(DescID(DescLevel(1005)), settings, DescID()));
  ASSERT_NE(description.GetParameter(DescID(DescLevel(1002))), nullptr);
  EXPECT_EQ(description.GetParameter(DescID(DescLevel(1003))), nullptr);
}

TEST_F(DescriptionTest, SettingAnEntryAgainReplacesItInItsPlace) {
  Description description;
  ASSERT_TRUE(description.LoadDescription("Tplain"));
  for (LONG id = 2000; id < 2100; ++id)
    ASSERT_TRUE(description.SetParameter(DescID(DescLevel(id)), BaseContainer(id), DescID(DescLevel(803))));
  // A loaded entry and an added one, each known by the id of its first level.
  ASSERT_TRUE(description.SetParameter(DescID(DescLevel(1000999, DTYPE_LONG)), BaseContainer(7), DescID()));
  ASSERT_TRUE(description.SetParameter(DescID(DescLevel(2050, DTYPE_REAL)), BaseContainer(8), DescID()));
  // 2 loaded entries plus 100 added ones; the two re-settings add nothing.
  EXPECT_EQ(description.GetEntryCount(), 102);
  // The re-set 1000999 keeps its place at index 1, after group 803, but takes the new type.
  EXPECT_EQ((*description.GetEntryId(1))[0].dtype, DTYPE_LONG);
  EXPECT_EQ(description.GetEntrySettings(1)->GetId(), 7);
  // 2050 stays at index 52: the 2 loaded entries and 2000 to 2049 come before it.
  EXPECT_EQ(description.GetEntrySettings(52)->GetId(), 8);
  EXPECT_EQ(description.GetParameter(DescID(DescLevel(2099)))->GetId(), 2099);
  // Loading again starts afresh.
  ASSERT_TRUE(description.LoadDescription("Tplain"));
  EXPECT_EQ(description.GetEntryCount(), 2);
  EXPECT_EQ(description.GetParameter(DescID(DescLevel(2050))), nullptr);
}

}  // namespace
