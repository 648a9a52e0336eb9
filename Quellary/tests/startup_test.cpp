/*
 * Drives the Quellary library's entry points through a host emulator: init-system with a host
 * table and plugin folder, then message, start and end. It reads back the console and the registry
 * of tags and data types. Message 1 registers the data types and start registers the tags, each
 * phase printing a header, one line per registration and a completion line or an error tail.
 * Init-system refuses too old a release, an empty path, a missing or short table and a table of
 * another layout. After such a refusal, message 1 and start fail without output.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "headless/library_fixture.h"
#include "headless/test_facade.h"
#include "host/host_table.h"
#include "host/registry.h"

namespace {

using headless::ConsoleText;
using Lines = std::vector<std::string>;

// The plugin's folder, handed to init-system as its path.
const std::string kFolder = std::string(ODDMERE_PLUGIN_DIR) + "/Quellary";

// Printed after a registration error in either the data type or the tag phase.
const Lines kFailureTail = {"Further initialization skipped.",
                            "If you are unable to determine the reason for this error,",
                            "and re-installing the plugin does not correct it,", "contact the programmer."};

class QuellaryStartupTest : public headless::LoadedLibraryTest {
 protected:
  QuellaryStartupTest() : LoadedLibraryTest(kFolder) {}

  // True if the id is known as either a tag or a data type.
  static bool Registered(LONG id) {
    return host::Registry::Get().FindTag(id) || host::Registry::Get().FindDataType(id);
  }
};

TEST_F(QuellaryStartupTest, StartsAndReportsEveryRegistration) {
  ASSERT_TRUE(host_.StartUp());
  const Lines lines = ConsoleText();
  // Nine lines: the data type header, two type lines and their completion, then the tag header,
  // three tag lines and their completion.
  ASSERT_EQ(lines.size(), 9u);
  // Only the fixed start of each header and its closing colon are compared.
  EXPECT_TRUE(StartsWith(lines[0], "Start Registering Quellary V 2.0.0 Datatypes; "));
  EXPECT_EQ(lines[0].back(), ':');
  EXPECT_EQ(Lines(lines.begin() + 1, lines.begin() + 4),
            (Lines{"- RegisterMorphBaseStorageData OK", "- RegisterMorphTargetStorageData OK",
                   "Loading Quellary Datatypes Completed OK."}));
  EXPECT_TRUE(StartsWith(lines[4], "Start Loading Quellary V 2.0.0; "));
  EXPECT_EQ(lines[4].back(), ':');
  EXPECT_EQ(Lines(lines.begin() + 5, lines.end()),
            (Lines{"- RegisterMorphBaseTag OK", "- RegisterMorphTargetTag OK", "- RegisterMorphControllerTag OK",
                   "Loading Quellary Completed OK."}));

  struct Expected {
    LONG id;
    LONG info;
    const char* description;
    const char* icon;
  };
  for (const Expected& e : {Expected{1016469, 9, "Tmorphbasetag", "morphbasetag.tif"},
                            Expected{1016470, 3, "Tmorphtargettag", "morphtargettag.tif"},
                            Expected{1016471, 11, "Tmorphcontrollertag", "morphcontrollertag.tif"}}) {
    const host::TagPlugin* tag = host::Registry::Get().FindTag(e.id);
    ASSERT_NE(tag, nullptr) << e.id;
    EXPECT_EQ(tag->values.info, e.info);
    EXPECT_EQ(headless::Utf8(tag->values.description), e.description);
    EXPECT_EQ(headless::Utf8(tag->values.icon), e.icon);
    EXPECT_EQ(tag->values.diskLevel, 0);
    EXPECT_GT(tag->values.name.GetLength(), 0);
  }
  struct ExpectedType {
    LONG id;
    const char* name;
  };
  for (const ExpectedType& e :
       {ExpectedType{1016473, "MorphBaseStorageData"}, ExpectedType{1016474, "MorphTargetStorageData"}}) {
    const host::DataTypePlugin* type = host::Registry::Get().FindDataType(e.id);
    ASSERT_NE(type, nullptr) << e.id;
    EXPECT_EQ(headless::Utf8(type->values.name), e.name);
    EXPECT_EQ(type->values.info, 0x30000008);
    EXPECT_EQ(type->values.diskLevel, 0);
  }
}

// Action 4 answers 3 and the other actions -1; messages 0, 1, 1000 and 1001 answer 1, and every
// other id tried answers -1.
TEST_F(QuellaryStartupTest, AnswersEachActionAndMessage) {
  ASSERT_EQ(host_.InitSystem(*module_), 1);
  EXPECT_EQ(module_->Call(4), 3);
  for (LONG action : {0, 5, 7, 99, -1}) EXPECT_EQ(module_->Call(action), -1) << action;
  struct Case {
    LONG id;
    LONG result;
  };
  for (const Case& c :
       {Case{0, 1}, Case{1000, 1}, Case{1001, 1}, Case{2, -1}, Case{999, -1}, Case{1002, -1}, Case{-1, -1}, Case{1, 1}})
    EXPECT_EQ(host_.Message(*module_, c.id), c.result) << c.id;
}

TEST_F(QuellaryStartupTest, RefusesAnOldHostOrAMissingPath) {
  // Release 10999 is below the accepted 11000, and 11000 with an empty path is refused too.
  EXPECT_EQ(host_.InitSystem(*module_, 10999, kFolder), -3);
  EXPECT_EQ(host_.InitSystem(*module_, 11000, ""), -3);
  // Refused initialisations keep nothing and let nothing start, since no end
  // would follow to free it.
  EXPECT_EQ(host_.Message(*module_, 1), -1);
  EXPECT_EQ(host_.Start(*module_), 0);
  EXPECT_TRUE(ConsoleText().empty());
  // The same module then initialises normally, so a refusal leaves nothing behind that would block
  // a later init.
  EXPECT_EQ(host_.InitSystem(*module_, 11000, kFolder), 1);
  EXPECT_EQ(host_.Message(*module_, 1), 1);
}

TEST_F(QuellaryStartupTest, RefusesNoTableOrOneShorterThanItsOwn) {
  char* path = const_cast<char*>(kFolder.c_str());
  C4D_HostTable older = host::MakeHostTable();
  // The size ends where RegisterCommand begins, making the table one member short.
  older.size = static_cast<LONG>(offsetof(C4D_HostTable, RegisterCommand));
  EXPECT_EQ(module_->Call(C4DPL_INIT_SYS, &older, path), -3);
  EXPECT_EQ(module_->Call(C4DPL_INIT_SYS, nullptr, path), -3);
  EXPECT_EQ(host_.Message(*module_, 1), -1);
  EXPECT_EQ(host_.InitSystem(*module_), 1);
  EXPECT_EQ(host_.Message(*module_, 1), 1);
}

// A host that lays out the shared structs or value classes otherwise would
// fill this library's objects in its own layout.
TEST_F(QuellaryStartupTest, RefusesATableOfAnotherLayout) {
  char* path = const_cast<char*>(kFolder.c_str());
  C4D_HostTable other = host::MakeHostTable();
  // A layout off by one, one with the top bit flipped, and zero are each refused.
  for (ULONG layout : {other.layout + 1, other.layout ^ 0x80000000u, 0u}) {
    other.layout = layout;
    EXPECT_EQ(module_->Call(C4DPL_INIT_SYS, &other, path), -3) << layout;
  }
  EXPECT_EQ(host_.Message(*module_, 1), -1);
  EXPECT_EQ(host_.InitSystem(*module_), 1);
}

TEST_F(QuellaryStartupTest, OnlyTheLastNestedEndEndsThePlugin) {
  ASSERT_EQ(host_.InitSystem(*module_, 11000, kFolder), 1);
  // A nested initialisation does no work: not even an old release is checked.
  EXPECT_EQ(host_.InitSystem(*module_, 10000, ""), 1);
  // Ends are counted against inits, so the first end leaves the plugin running.
  EXPECT_EQ(host_.End(*module_), 1);
  EXPECT_EQ(host_.Message(*module_, 1), 1) << "the path is still kept after the inner end";
  EXPECT_EQ(host_.End(*module_), 1);
  EXPECT_EQ(host_.Message(*module_, 1), -1) << "the path is freed after the last end";
}

TEST_F(QuellaryStartupTest, MissingNamesSkipTheirTags) {
  headless::ResourceFixture fixture(kFolder);
  // With strings 10003, 10005 and 10008 gone, each tag still prints OK, yet none is registered.
  fixture.DropStrings({10003, 10005, 10008});
  InitAndLoad(fixture.Path());
  EXPECT_EQ(host_.Start(*module_), 1);
  const Lines lines = ConsoleText();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(Lines(lines.begin() + 1, lines.end()),
            (Lines{"- RegisterMorphBaseTag OK", "- RegisterMorphTargetTag OK", "- RegisterMorphControllerTag OK",
                   "Loading Quellary Completed OK."}));
  EXPECT_TRUE(host::Registry::Get().Tags().empty());
}

TEST_F(QuellaryStartupTest, ARefusedTagStopsTheStart) {
  // The target tag is refused: the base tag before it stays registered, the controller tag after
  // it is never tried, and start returns 0.
  host::Registry::Get().Refuse(1016470);
  InitAndLoad(kFolder);
  EXPECT_EQ(host_.Start(*module_), 0);
  Lines expected = {"- RegisterMorphBaseTag OK", "- RegisterMorphTargetTag ERROR", "Loading Quellary: Error occurred."};
  expected.insert(expected.end(), kFailureTail.begin(), kFailureTail.end());
  const Lines lines = ConsoleText();
  // The extra line is the header, which is not compared.
  ASSERT_EQ(lines.size(), expected.size() + 1);
  EXPECT_EQ(Lines(lines.begin() + 1, lines.end()), expected);
  EXPECT_TRUE(Registered(1016469));
  EXPECT_FALSE(Registered(1016471));
}

TEST_F(QuellaryStartupTest, ARefusedDataTypeIsReportedButAccepted) {
  // A refused data type still lets init and message 1 succeed, but the error and tail are printed
  // and the later target type is not registered.
  host::Registry::Get().Refuse(1016473);
  ASSERT_EQ(host_.InitSystem(*module_), 1);
  EXPECT_EQ(host_.Message(*module_, 1), 1);
  Lines expected = {"- RegisterMorphBaseStorageData ERROR", "Loading Quellary Datatypes: Error occurred."};
  expected.insert(expected.end(), kFailureTail.begin(), kFailureTail.end());
  const Lines lines = ConsoleText();
  ASSERT_EQ(lines.size(), expected.size() + 1);
  EXPECT_EQ(Lines(lines.begin() + 1, lines.end()), expected);
  EXPECT_FALSE(Registered(1016473));
  EXPECT_FALSE(Registered(1016474)) << "the target data type comes after the failed one";
}

TEST_F(QuellaryStartupTest, ARefusedTargetDataTypeIsReportedAfterTheBaseType) {
  // The base type registers first, so only the target type's line reports the error.
  host::Registry::Get().Refuse(1016474);
  ASSERT_EQ(host_.InitSystem(*module_), 1);
  EXPECT_EQ(host_.Message(*module_, 1), 1);
  Lines expected = {"- RegisterMorphBaseStorageData OK", "- RegisterMorphTargetStorageData ERROR",
                    "Loading Quellary Datatypes: Error occurred."};
  expected.insert(expected.end(), kFailureTail.begin(), kFailureTail.end());
  const Lines lines = ConsoleText();
  ASSERT_EQ(lines.size(), expected.size() + 1);
  EXPECT_EQ(Lines(lines.begin() + 1, lines.end()), expected);
  EXPECT_TRUE(Registered(1016473));
  EXPECT_FALSE(Registered(1016474));
}

TEST_F(QuellaryStartupTest, AResourceThatFailsToLoadRefusesMessageOneSilently) {
  headless::ResourceFixture fixture(kFolder);
  fixture.BreakStrings();
  // With the string resources broken, message 1 answers -1 without printing anything or
  // registering any data type.
  ASSERT_EQ(host_.InitSystem(*module_, 11000, fixture.Path()), 1);
  EXPECT_EQ(host_.Message(*module_, 1), -1);
  EXPECT_TRUE(ConsoleText().empty());
  EXPECT_TRUE(host::Registry::Get().DataTypes().empty());
}

}  // namespace
