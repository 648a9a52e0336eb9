/*
 * Loads the Brimwick library into a headless host and checks its start-up. The console must show a
 * banner, one line per registration in kRows order and a closing line, and the registry must hold
 * the values that each row gives. Further tests drop string resources, refuse one registration or
 * break the strings file, and check that start-up still reports success and what it then prints
 * and registers. The last tests check the values the module returns for actions and messages.
 */
#include <gtest/gtest.h>

#include "headless/library_fixture.h"
#include "headless/test_facade.h"
#include "host/commands.h"
#include "host/registry.h"

namespace {

using headless::ConsoleText;
using Lines = std::vector<std::string>;

const std::string kFolder = std::string(ODDMERE_PLUGIN_DIR) + "/Brimwick";

// One expected registration: the function name printed, whether it registers a tag or a command,
// the plugin id, the info value, the name string id, the description resource and the icon file.
struct Row {
  const char* function;
  bool tag;
  LONG id;
  LONG info;
  LONG name;
  const char* description;
  const char* icon;
};

// The start hook's registrations, in their order.
const Row kRows[] = {
    {"RegisterCommentaryTag", true, 1007272, 3, 11054, "Tcommentarytag", "commentarytag.tif"},
    {"RegisterBlockFoldingTag", true, 1007270, 1, 11055, "", "blockfoldingtag.tif"},
    {"RegisterFoldBranchOM1Command", false, 1007260, 0, 11056, nullptr, "foldbranchom1.tif"},
    {"RegisterUnfoldBranchOM1Command", false, 1007261, 0, 11058, nullptr, "unfoldbranchom1.tif"},
    {"RegisterFoldBranchOM2Command", false, 1023095, 0, 11060, nullptr, "foldbranchom2.tif"},
    {"RegisterUnfoldBranchOM2Command", false, 1023098, 0, 11062, nullptr, "unfoldbranchom2.tif"},
    {"RegisterFoldBranchOM3Command", false, 1023096, 0, 11064, nullptr, "foldbranchom3.tif"},
    {"RegisterUnfoldBranchOM3Command", false, 1023099, 0, 11066, nullptr, "unfoldbranchom3.tif"},
    {"RegisterFoldBranchOM4Command", false, 1023097, 0, 11068, nullptr, "foldbranchom4.tif"},
    {"RegisterUnfoldBranchOM4Command", false, 1023100, 0, 11070, nullptr, "unfoldbranchom4.tif"},
    {"RegisterBlockVisibilityTag", true, 1007269, 1, 11072, "", "blockvisibilitytag.tif"},
    {"RegisterBranchEditorToRenderCommand", false, 1007329, 0, 11073, nullptr, "brancheditortorender.tif"},
    {"RegisterBranchRenderToEditorCommand", false, 1007328, 0, 11075, nullptr, "branchrendertoeditor.tif"},
    {"RegisterBranchEditorVisibleCommand", false, 1007265, 0, 11077, nullptr, "brancheditorvisible.tif"},
    {"RegisterBranchEditorInvisibleCommand", false, 1007266, 0, 11079, nullptr, "brancheditorinvisible.tif"},
    {"RegisterBranchEditorVisUndefCommand", false, 1007322, 0, 11081, nullptr, "brancheditorvisundef.tif"},
    {"RegisterBranchRenderVisibleCommand", false, 1007263, 0, 11083, nullptr, "branchrendervisible.tif"},
    {"RegisterBranchRenderInvisibleCommand", false, 1007264, 0, 11085, nullptr, "branchrenderinvisible.tif"},
    {"RegisterBranchRenderVisUndefCommand", false, 1007321, 0, 11087, nullptr, "branchrendervisundef.tif"},
    {"RegisterNamedStructureTag", true, 1007271, 3, 11096, "Tnamedstructuretag", "namedstructuretag.tif"},
    {"RegisterNamedStructureDialog", false, 1007323, 0, 11097, nullptr, "namedstructuredialog.tif"},
    {"RegisterLayerStorageTag", true, 1007268, 3, 11137, "Tlayerstoragetag", "layerstoragetag.tif"},
    {"RegisterLayerDialog", false, 1007325, 0, 11139, nullptr, "layerdialog.tif"},
    {"RegisterPoseJointTag", true, 1007327, 1, 11185, "Tposejointtag", "posejointtag.tif"},
    {"RegisterPoseStorageTag", true, 1009198, 3, 11186, "Tposestoragetag", "posestoragetag.tif"},
    {"RegisterPoseDialog", false, 1007262, 0, 11189, nullptr, "posedialog.tif"},
    {"RegisterEnterUnicodeNameDialog", false, 1016468, 0, 11219, nullptr, "enterunicodenamedialog.tif"},
};

// The extra line that a fold command prints when its command string is missing; the unfold
// commands print no such line.
std::string FoldLine(int view) {
  const std::string n = std::to_string(view);
  return "- RegisterFoldBranchOM" + n + ": String IDS_FOLDBRANCHOM" + n +
         "COMMAND not found; command is switched off! Resuming registration.";
}

class BrimwickStartupTest : public headless::LoadedLibraryTest {
 protected:
  BrimwickStartupTest() : LoadedLibraryTest(kFolder) {}

  // The lines after the banner, checking the banner and the closing line.
  static Lines RegistrationLines() {
    Lines lines = ConsoleText();
    EXPECT_GE(lines.size(), 2u);
    if (lines.size() < 2) return {};
    EXPECT_TRUE(StartsWith(lines.front(), "Start Loading Brimwick V 5.0.0; ")) << lines.front();
    EXPECT_EQ(lines.front().back(), ':');
    EXPECT_EQ(lines.back(), "Loading Brimwick Completed.");
    return Lines(lines.begin() + 1, lines.end() - 1);
  }
};

TEST_F(BrimwickStartupTest, RegistersEveryClassInOrder) {
  ASSERT_TRUE(host_.StartUp());
  Lines expected;
  for (const Row& row : kRows) expected.push_back(std::string("- ") + row.function + " OK");
  EXPECT_EQ(RegistrationLines(), expected);

  const host::Registry& registry = host::Registry::Get();
  // One registry attempt per row, in the same order, so the index of an attempt matches the index
  // of its row.
  ASSERT_EQ(registry.Attempts().size(), std::size(kRows));
  for (size_t i = 0; i < std::size(kRows); ++i) {
    const Row& row = kRows[i];
    SCOPED_TRACE(row.function);
    EXPECT_EQ(registry.Attempts()[i].id, row.id);
    if (row.tag) {
      const host::TagPlugin* tag = registry.FindTag(row.id);
      ASSERT_NE(tag, nullptr);
      EXPECT_EQ(tag->values.info, row.info);
      EXPECT_EQ(headless::Utf8(tag->values.description), row.description);
      EXPECT_EQ(headless::Utf8(tag->values.icon), row.icon);
      // Tags are registered with disk level 0 and a name that is not empty, while commands need
      // both a name and a help text, and the two must differ.
      EXPECT_EQ(tag->values.diskLevel, 0);
      EXPECT_GT(tag->values.name.GetLength(), 0);
    } else {
      const host::CommandPlugin* command = registry.FindCommand(row.id);
      ASSERT_NE(command, nullptr);
      EXPECT_EQ(command->values.info, 0);
      EXPECT_EQ(headless::Utf8(command->values.icon), row.icon);
      EXPECT_GT(command->values.name.GetLength(), 0);
      EXPECT_GT(command->values.help.GetLength(), 0);
      EXPECT_NE(command->values.name, command->values.help);
    }
  }
}

TEST_F(BrimwickStartupTest, EveryCommandIsEnabledWithOrWithoutADocument) {
  ASSERT_TRUE(host_.StartUp());
  BaseDocument* doc = headless::NewActiveDocument();
  for (const Row& row : kRows) {
    if (row.tag) continue;
    // Each command gives the same state value whether or not a document is passed, so no command
    // depends on one being open.
    EXPECT_EQ(host::CommandState(row.id, nullptr), 0x40000000) << row.function;
    EXPECT_EQ(host::CommandState(row.id, doc), 0x40000000) << row.function;
    EXPECT_FALSE(host::RestoreCommandLayout(row.id, nullptr)) << row.function;
  }
}

TEST_F(BrimwickStartupTest, WithoutNameStringsNothingIsRegisteredAndAllIsOk) {
  headless::ResourceFixture fixture(kFolder);
  // All name strings are dropped, so no registration reaches the registry; every function still
  // prints OK, and start-up still returns 1.
  for (const Row& row : kRows) fixture.DropStrings({row.name});
  InitAndLoad(fixture.Path());
  EXPECT_EQ(host_.Start(*module_), 1);
  Lines expected;
  for (const Row& row : kRows) {
    const std::string function = row.function;
    // Index 20 is the view digit right after "RegisterFoldBranchOM", which is 20 characters long.
    if (StartsWith(function, "RegisterFoldBranchOM")) expected.push_back(FoldLine(function[20] - '0'));
    expected.push_back("- " + function + " OK");
  }
  EXPECT_EQ(RegistrationLines(), expected);
  EXPECT_TRUE(host::Registry::Get().Attempts().empty());
}

TEST_F(BrimwickStartupTest, AMissingHelpTextIsRegisteredEmpty) {
  headless::ResourceFixture fixture(kFolder);
  // With string 11057 dropped, the command with id 1007260 is still registered, with an empty help
  // text.
  fixture.DropStrings({11057});
  InitAndLoad(fixture.Path());
  EXPECT_EQ(host_.Start(*module_), 1);
  const host::CommandPlugin* command = host::Registry::Get().FindCommand(1007260);
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->values.help.GetLength(), 0);
}

TEST_F(BrimwickStartupTest, ARefusedRegistrationIsReportedAndTheRestGoOn) {
  // Covers one refused command and one refused tag; the host is shut down and the module reloaded
  // for each, so the registry starts empty.
  for (LONG refused : {1023095, 1007269}) {
    SCOPED_TRACE(refused);
    host_.Shutdown();
    module_ = host_.Load(kFolder, nullptr);
    ASSERT_NE(module_, nullptr);
    host::Registry::Get().Refuse(refused);
    InitAndLoad(kFolder);
    EXPECT_EQ(host_.Start(*module_), 1);
    Lines expected;
    for (const Row& row : kRows)
      expected.push_back(std::string("- ") + row.function + (row.id == refused ? " ERROR" : " OK"));
    EXPECT_EQ(RegistrationLines(), expected);
    const host::Registry& registry = host::Registry::Get();
    // Everything but the refused entry ends up registered.
    EXPECT_EQ(registry.Tags().size() + registry.Commands().size(), std::size(kRows) - 1);
  }
}

TEST_F(BrimwickStartupTest, AnswersMessagesAndActions) {
  ASSERT_EQ(host_.InitSystem(*module_), 1);
  // Action 4 answers 3, and the other actions tried, including 0 and 99, answer -1.
  EXPECT_EQ(module_->Call(4), 3);
  for (LONG action : {0, 5, 7, 99}) EXPECT_EQ(module_->Call(action), -1) << action;
  struct Case {
    LONG id;
    LONG result;
  };
  // Messages 0 and 1 answer 1, while other ids, negative ones included, answer -1.
  for (const Case& c : {Case{0, 1}, Case{2, -1}, Case{1000, -1}, Case{-1, -1}, Case{1, 1}})
    EXPECT_EQ(host_.Message(*module_, c.id), c.result) << c.id;
}

TEST_F(BrimwickStartupTest, AResourceThatFailsToLoadRefusesMessageOne) {
  headless::ResourceFixture fixture(kFolder);
  // With a strings file that fails to load, the system still starts and message 0 still answers 1,
  // but message 1 is refused.
  fixture.BreakStrings();
  ASSERT_EQ(host_.InitSystem(*module_, 11000, fixture.Path()), 1);
  EXPECT_EQ(host_.Message(*module_, 0), 1);
  EXPECT_EQ(host_.Message(*module_, 1), -1);
}

}  // namespace
