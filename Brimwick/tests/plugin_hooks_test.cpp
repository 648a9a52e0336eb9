/*
 * Drives the Brimwick plugin module through a headless host and checks what its start and end
 * hooks allocate, free and register. Each test begins from SetUp, which adds the module in-process
 * and requires InitSystem and Message(1) to return 1. TearDown switches allocation failure
 * injection back off and shuts the host down, so a test that injects failures need not undo them
 * itself. Memory checks compare host::LiveAllocations before and after a hook, and console output
 * is read back through ConsoleText.
 */
#include <gtest/gtest.h>

#include "foundation/CharacterClasses.h"
#include "headless/dialog_simulator.h"
#include "headless/plugin_fixture.h"
#include "host/memory_control.h"
#include "host/registry.h"
#include "organiser/BrimwickIds.h"
#include "organiser/FoldBranchCommands.h"
#include "organiser/LayerDialog.h"
#include "organiser/LayerList.h"
#include "organiser/PoseList.h"

namespace {

using headless::ConsoleText;

const std::string kFolder = std::string(ODDMERE_PLUGIN_DIR) + "/Brimwick";

class PluginHooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearCaptures();
    module_ = host_.Add(headless::PluginModule::InProcess(kFolder, c4d_main));
    ASSERT_EQ(host_.InitSystem(*module_), 1);
    ASSERT_EQ(host_.Message(*module_, 1), 1);
  }
  void TearDown() override {
    host::FailAllocationsFrom(0);
    host_.Shutdown();
    headless::ClearCaptures();
  }

  headless::HeadlessHost host_;
  headless::PluginModule* module_ = nullptr;
};

TEST_F(PluginHooksTest, TheEndHookFreesTheCharacterClassesAndNothingElse) {
  ASSERT_EQ(host_.Start(*module_), 1);
  ASSERT_TRUE(IsLetterChar('a'));
  const int64_t live = host::LiveAllocations();
  EXPECT_EQ(host_.End(*module_), 1);
  // End releases 19 allocations more than this test makes; the later End tests expect the same 19
  // on top of their own objects.
  EXPECT_EQ(host::LiveAllocations(), live - 19);
  EXPECT_FALSE(IsLetterChar('a'));
  // 20 commands are still registered after End, the same count that fails in the out-of-memory
  // start below.
  EXPECT_EQ(host::Registry::Get().Commands().size(), 20u) << "the host still owns its command objects";
}

TEST_F(PluginHooksTest, TheEndHookDeletesTheGlobalPoseListWithItsPoses) {
  ASSERT_EQ(host_.Start(*module_), 1);
  const int64_t live = host::LiveAllocations();
  CPoseList* list = GetGlobalPoseList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(GetGlobalPoseList(), list) << "one list for the process";
  CPoseNode* pose = NewObj<CPoseNode>();
  pose->joints.Append(NewObj<CJointNode>());
  list->poses.Append(pose);
  list->clipboard.Append(NewObj<CPoseNode>());
  // live was taken before GetGlobalPoseList made the list lazily, so the 4 are the list, the pose,
  // its joint and the clipboard pose.
  EXPECT_EQ(host::LiveAllocations(), live + 4);
  EXPECT_EQ(host_.End(*module_), 1);
  // End frees those 4 and the same 19 as in the first test: live + 4 - 4 - 19 = live - 19.
  EXPECT_EQ(host::LiveAllocations(), live - 19) << "the list, its poses and joints, and the character classes";
}

TEST_F(PluginHooksTest, WithoutMemoryThereIsNoGlobalPoseListUntilTheNextCall) {
  // With the first allocation failing, the lazy getter returns null and prints nothing, and the
  // next call builds the list; no Start runs here, so the list is freed by hand at the end.
  host::FailNthAllocation(1);
  EXPECT_EQ(GetGlobalPoseList(), nullptr);
  EXPECT_NE(GetGlobalPoseList(), nullptr);
  EXPECT_TRUE(ConsoleText().empty());
  FreeGlobalPoseList();
}

TEST_F(PluginHooksTest, TheEndHookDeletesTheLayerListWithItsLayersAndClipboard) {
  ASSERT_EQ(host_.Start(*module_), 1);
  const int64_t live = host::LiveAllocations();
  CLayerList* list = GetLayerList();
  ASSERT_NE(list, nullptr);
  list->layers.Append(NewObj<CLayerNode>());
  list->clipboard.Append(NewObj<CLayerNode>());
  // +3 is the lazily made list, one layer and one clipboard layer.
  EXPECT_EQ(host::LiveAllocations(), live + 3);
  EXPECT_EQ(host_.End(*module_), 1);
  EXPECT_EQ(host::LiveAllocations(), live - 19) << "the list, its layers, and the character classes";
  ASSERT_NE(GetLayerList(), nullptr);
  // A getter call after End builds a new list, one allocation, which FreeLayerList then drops so
  // the test leaves nothing behind.
  EXPECT_EQ(host::LiveAllocations(), live - 18) << "a later use makes a new list";
  FreeLayerList();
}

TEST_F(PluginHooksTest, TheEndHookClosesAndDeletesTheLayerDialogAndFreesItsLink) {
  ASSERT_EQ(host_.Start(*module_), 1);
  const int64_t live = host::LiveAllocations();
  ASSERT_NE(GetLayerDialog(FALSE), nullptr);
  // made counts what creating the closed dialog costs, so the drop at End can be checked without
  // hard-coding that number.
  const int64_t made = host::LiveAllocations() - live;
  ASSERT_NE(GetLayerDialog(TRUE), nullptr);
  ASSERT_NE(headless::FindDialog(ID_LAYERDIALOG), nullptr);
  // Whatever FreeLayerList frees is gone before open is measured, so End's expected drop is only
  // the dialog's made allocations and the 19.
  FreeLayerList();
  const int64_t open = host::LiveAllocations();
  EXPECT_EQ(host_.End(*module_), 1);
  EXPECT_EQ(headless::FindDialog(ID_LAYERDIALOG), nullptr);
  EXPECT_EQ(host::LiveAllocations(), open - made - 19) << "the dialog, its selection and link, the character classes";
}

TEST_F(PluginHooksTest, ACommandWhoseObjectCannotBeAllocatedIsNotRegistered) {
  // No Start ran, so the registry starts empty; the failed allocation must stop the call before
  // any registration attempt is recorded, and the retry then registers.
  host::FailNthAllocation(1);
  EXPECT_FALSE(RegisterFoldBranchOM1Command());
  EXPECT_TRUE(host::Registry::Get().Attempts().empty()) << "no registration without an object";
  EXPECT_TRUE(RegisterFoldBranchOM1Command());
  EXPECT_NE(host::Registry::Get().FindCommand(ID_FOLDBRANCHOM1COMMAND), nullptr);
}

TEST_F(PluginHooksTest, TheHostTakesACommandObjectAlsoWhenItRefusesIt) {
  ASSERT_EQ(host_.Start(*module_), 1);
  const int64_t live = host::LiveAllocations();
  // The id is already taken after Start, so registration fails, yet live is unchanged: the freshly
  // allocated object is released, not kept. A null object is refused without registering anything.
  EXPECT_FALSE(RegisterCommandPlugin(ID_FOLDBRANCHOM1COMMAND, "again", 0, "", "", NewObj<FoldBranchOM1Command>()));
  EXPECT_EQ(host::LiveAllocations(), live) << "the refused object is freed";
  EXPECT_FALSE(RegisterCommandPlugin(990201, "none", 0, "", "", nullptr));
  EXPECT_EQ(host::Registry::Get().FindCommand(990201), nullptr);
}

TEST_F(PluginHooksTest, WithoutMemoryEveryCommandFailsAndTheStartGoesOn) {
  // Every allocation from the first one on fails during Start.
  host::FailAllocationsFrom(1);
  EXPECT_EQ(host_.Start(*module_), 1);
  host::FailAllocationsFrom(0);
  const std::vector<std::string> lines = ConsoleText();
  ASSERT_EQ(lines.size(), 29u);
  int errors = 0;
  // Only lines between the header and the closing line are checked; size() > 6 keeps substr in
  // range and requires text before the suffix.
  for (size_t i = 1; i + 1 < lines.size(); ++i)
    errors += lines[i].size() > 6 && lines[i].substr(lines[i].size() - 6) == " ERROR";
  EXPECT_EQ(errors, 20);
  EXPECT_EQ(lines[1], "- RegisterCommentaryTag OK");
  EXPECT_EQ(lines[3], "- RegisterFoldBranchOM1Command ERROR");
  EXPECT_EQ(lines.back(), "Loading Brimwick Completed.");
  EXPECT_TRUE(host::Registry::Get().Commands().empty());
  EXPECT_EQ(host::Registry::Get().Tags().size(), 7u);
}

}  // namespace
