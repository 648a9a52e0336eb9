/*
 * Tests the plug-in's start-up in the headless host: the folder is loaded, start registers five
 * tags in a fixed order, and the console lines, registry entries and message answers are checked.
 * A registry refusal or a resource fixture that drops or breaks strings is set up before the
 * start, so it acts on the registrations that follow. Each test gets a fresh host and module from
 * the loaded-library fixture.
 */
#include <gtest/gtest.h>

#include "headless/library_fixture.h"
#include "headless/test_facade.h"
#include "host/documents.h"
#include "host/registry.h"

namespace {

using headless::ConsoleText;
using Lines = std::vector<std::string>;

// ODDMERE_PLUGIN_DIR is a compile-time macro; the plug-in is loaded from its Torsandi subfolder.
const std::string kFolder = std::string(ODDMERE_PLUGIN_DIR) + "/Torsandi";

// Lines printed after a failed registration. The refusal test appends them after the report lines
// it expects.
const Lines kFailureText = {"Loading Torsandi: Error occurred.", "Further initialization skipped.",
                            "If you are unable to determine the reason for this error,",
                            "and re-installing the plugin does not correct it,", "contact the programmer."};

// One expected registry entry per tag. kTags must stay in registration order, because console line
// i + 1 is compared with kTags[i].
struct Registered {
  LONG id;
  const char* function;
  const char* description;
  const char* icon;
};

// In the order of registration.
const Registered kTags[] = {
    {1007326, "RegisterTransformationApplyLocalTag", "Ttransformationapplylocaltag", "transformationapplylocaltag.tif"},
    {1007267, "RegisterTargetLocalTag", "Ttargetlocaltag", "targetlocaltag.tif"},
    {1009199, "RegisterDistanceLocalTag", "Tdistancelocaltag", "distancelocaltag.tif"},
    {1009197, "RegisterSplineControllerTag", "Tsplinecontrollertag", "splinecontrollertag.tif"},
    {1007324, "RegisterTransformationLimitTag", "Ttransformationlimittag", "transformationlimittag.tif"},
};

class TorsandiStartupTest : public headless::LoadedLibraryTest {
 protected:
  TorsandiStartupTest() : LoadedLibraryTest(kFolder) {}

  static bool IsRegistered(LONG id) { return host::Registry::Get().FindTag(id) != nullptr; }
};

TEST_F(TorsandiStartupTest, StartsAndReportsEveryRegistration) {
  ASSERT_TRUE(host_.StartUp());
  const Lines lines = ConsoleText();
  // Seven lines: the header, one per tag for the five tags, and the completion line.
  ASSERT_EQ(lines.size(), 7u);
  // The header is checked by prefix only, so the rest of that line may vary.
  EXPECT_TRUE(StartsWith(lines[0], "Start Loading Torsandi V 4.0.0;")) << lines[0];
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(lines[i + 1], std::string("- ") + kTags[i].function + " OK");
  EXPECT_EQ(lines[6], "Loading Torsandi Completed OK.");

  for (const Registered& r : kTags) {
    const host::TagPlugin* tag = host::Registry::Get().FindTag(r.id);
    ASSERT_NE(tag, nullptr) << r.id;
    EXPECT_EQ(tag->values.info, 11);
    EXPECT_EQ(headless::Utf8(tag->values.description), r.description);
    EXPECT_EQ(headless::Utf8(tag->values.icon), r.icon);
    EXPECT_EQ(tag->values.diskLevel, 0);
    EXPECT_GT(tag->values.name.GetLength(), 0);
  }
}

TEST_F(TorsandiStartupTest, TheThirdRefusedStopsTheStart) {
  // Refusing 1009199, the third entry of kTags, makes start return 0. The first two are registered
  // and reported OK, the third reports ERROR followed by the failure text, and the last two are
  // never registered.
  host::Registry::Get().Refuse(1009199);
  InitAndLoad(kFolder);
  EXPECT_EQ(host_.Start(*module_), 0);
  Lines expected = {"- RegisterTransformationApplyLocalTag OK", "- RegisterTargetLocalTag OK",
                    "- RegisterDistanceLocalTag ERROR"};
  expected.insert(expected.end(), kFailureText.begin(), kFailureText.end());
  const Lines lines = ConsoleText();
  // One line more than expected, for the header, which the comparison skips.
  ASSERT_EQ(lines.size(), expected.size() + 1);
  EXPECT_EQ(Lines(lines.begin() + 1, lines.end()), expected);
  EXPECT_TRUE(IsRegistered(1007326));
  EXPECT_TRUE(IsRegistered(1007267));
  EXPECT_FALSE(IsRegistered(1009197));
  EXPECT_FALSE(IsRegistered(1007324));
}

TEST_F(TorsandiStartupTest, AMissingNameSkipsItsTagSilently) {
  headless::ResourceFixture fixture(kFolder);
  // Without string 10040 the second tag is not registered, yet its console line still reads OK and
  // start returns 1. The tags before and after it still register.
  fixture.DropStrings({10040});
  InitAndLoad(fixture.Path());
  EXPECT_EQ(host_.Start(*module_), 1);
  const Lines lines = ConsoleText();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[2], "- RegisterTargetLocalTag OK");
  EXPECT_FALSE(IsRegistered(1007267));
  EXPECT_TRUE(IsRegistered(1007326));
  EXPECT_TRUE(IsRegistered(1007324));
}

TEST_F(TorsandiStartupTest, AnswersEachMessage) {
  ASSERT_EQ(host_.InitSystem(*module_), 1);
  struct Case {
    LONG id;
    LONG result;
  };
  // Of the ids tried, only 0 and 1 are answered with 1; 2, 1000 and -1 give -1.
  for (const Case& c : {Case{0, 1}, Case{2, -1}, Case{1000, -1}, Case{-1, -1}, Case{1, 1}})
    EXPECT_EQ(host_.Message(*module_, c.id), c.result) << c.id;
}

TEST_F(TorsandiStartupTest, AResourceThatFailsToLoadRefusesMessageOne) {
  headless::ResourceFixture fixture(kFolder);
  fixture.BreakStrings();
  // InitSystem still returns 1 with broken strings; only message 1 fails, and it prints nothing.
  ASSERT_EQ(host_.InitSystem(*module_, 11000, fixture.Path()), 1);
  EXPECT_EQ(host_.Message(*module_, 1), -1);
  EXPECT_TRUE(ConsoleText().empty());
}

// Every parameter a tag's Init writes has an entry in its description.
TEST_F(TorsandiStartupTest, EachDescriptionShowsEveryParameter) {
  ASSERT_TRUE(host_.StartUp());
  BaseDocument* doc = headless::NewActiveDocument();
  BaseObject* op = headless::AddNullObject(doc, "carrier");
  for (const Registered& r : kTags) {
    SCOPED_TRACE(r.description);
    BaseTag* tag = headless::AddTag(op, r.id);
    ASSERT_NE(tag, nullptr);
    Description description;
    LONG flags = 0;
    ASSERT_TRUE(tag->GetNodeData()->GetDDescription(tag, &description, flags));
    const BaseContainer* data = tag->GetDataInstance();
    ASSERT_GT(data->GetEntryCount(), 1);
    // Each container entry of a newly added tag must have a parameter in the description; a
    // missing one comes back as null.
    for (LONG i = 0; i < data->GetEntryCount(); ++i)
      EXPECT_NE(description.GetParameter(DescID(DescLevel(data->GetIndexId(i)))), nullptr) << data->GetIndexId(i);
  }
}

}  // namespace
