/*
 * Tests the controller tag on a two-point mesh. They cover the container its init writes, the
 * description it builds from the block count at 1004, and its buttons: add (1002), sort (1003) and
 * delete (1105 + 6i). Blocks are set up through the fixture's SetBlocks. Results are read back
 * through Positions and Links, which walk the first 1004 blocks, and through DescribedIds, which
 * keeps only description ids of 1100 and above. That leaves out the static entries 1001 to 1012
 * and keeps the block entries and the separators from 10000 up.
 */
#include <algorithm>
#include <climits>

#include "morph_controller_fixture.h"

namespace {

using headless::MessageBoxText;

class MorphControllerTagTest : public MorphControllerTest {
 protected:
  void SetUp() override {
    MorphControllerTest::SetUp();
    mesh_ = Mesh(Line(2));
  }

  BaseTag* NewController() { return headless::AddTag(mesh_, ID_MORPHCONTROLLERTAG); }

  // Tags that stand for targets; the buttons only move links around.
  std::vector<BaseTag*> Markers(LONG count) {
    // The markers are only distinct link values, so the tests can follow each block through the
    // add, sort and delete buttons.
    std::vector<BaseTag*> markers;
    for (LONG i = 0; i < count; ++i) markers.push_back(headless::AddTag(mesh_, ID_MORPHTARGETTAG));
    return markers;
  }

  std::vector<LONG> DescribedIds(BaseTag* controller, LONG* flags = nullptr) {
    Description description;
    LONG ownFlags = 0;
    // When the caller passes no flags pointer, the description flags go to a local variable.
    EXPECT_TRUE(headless::TagDescription(controller, &description, flags ? flags : &ownFlags));
    std::vector<LONG> ids;
    for (LONG i = 0; i < description.GetEntryCount(); ++i) {
      const LONG id = (*description.GetEntryId(i))[0].id;
      if (id >= 1100) ids.push_back(id);
    }
    return ids;
  }

  std::vector<Real> Positions(BaseTag* controller) {
    std::vector<Real> positions;
    const BaseContainer* data = controller->GetDataInstance();
    // The count is reread on every pass, and a zero or negative count gives an empty vector.
    for (LONG i = 0; i < data->GetLong(1004); ++i) positions.push_back(data->GetReal(Id(i, 1)));
    return positions;
  }

  std::vector<BaseList2D*> Links(BaseTag* controller) {
    std::vector<BaseList2D*> links;
    const BaseContainer* data = controller->GetDataInstance();
    for (LONG i = 0; i < data->GetLong(1004); ++i) links.push_back(data->GetLink(Id(i), doc_));
    return links;
  }

  PointObject* mesh_ = nullptr;
};

TEST_F(MorphControllerTagTest, InitWritesTwoBlocksAtTheEnds) {
  const BaseContainer* data = NewController()->GetDataInstance();
  EXPECT_EQ(data->GetLong(1004), 2);
  // The -1 defaults tell a stored 0 apart from a missing entry.
  EXPECT_EQ(data->GetReal(1001, -1.0f), 0.0f);
  EXPECT_EQ(data->GetLong(1005, -1), 0);
  EXPECT_EQ(data->GetReal(1006), 1.0f);
  EXPECT_FALSE(data->GetBool(1007, TRUE));
  EXPECT_EQ(data->GetLink(1008, doc_), nullptr);
  EXPECT_EQ(data->GetLong(1011, -1), 0);
  for (LONG block : {0, 1}) {
    EXPECT_EQ(data->GetLink(Id(block), doc_), nullptr);
    // The empty link is still stored, so GetDataPointer is non-null even though GetLink yields
    // nullptr.
    EXPECT_NE(data->GetDataPointer(Id(block)), nullptr) << "an empty link is stored";
    EXPECT_EQ(data->GetReal(Id(block, 1), -1.0f), block == 0 ? 0.0f : 100.0f);
    EXPECT_EQ(data->GetReal(Id(block, 2)), 100.0f);
    EXPECT_EQ(data->GetLong(Id(block, 3), -1), 0);
    EXPECT_EQ(data->GetReal(Id(block, 4), -1.0f), 0.0f);
  }
  // Id(2) is 1112, so the two default blocks leave no third block in the container.
  EXPECT_EQ(data->GetDataPointer(Id(2)), nullptr);
}

TEST_F(MorphControllerTagTest, BubbleHelpIsTheTagsName) {
  EXPECT_EQ(headless::Utf8(headless::BubbleHelp(NewController())), Text(10008));
}

TEST_F(MorphControllerTagTest, NewTagDescribesEasingForTheFirstBlockOnlyAndNoDeleteButtons) {
  LONG flags = 0;
  // These are separator 10000 and block 0's link, position, strength, easing type and amount (1100
  // to 1104), then separator 10001 and block 1's link, position and strength (1106 to 1108). The
  // last block's easing ids 1109 and 1110 are not described, and with only two blocks neither
  // delete button (1105 or 1111) appears.
  EXPECT_EQ(DescribedIds(NewController(), &flags),
            (std::vector<LONG>{10000, 1100, 1101, 1102, 1103, 1104, 10001, 1106, 1107, 1108}));
  EXPECT_TRUE(flags & DESCFLAGS_DESC_LOADED);
}

TEST_F(MorphControllerTagTest, DescriptionHoldsTheStaticEntriesAndPutsBlocksIntoGroup1012) {
  BaseTag* controller = NewController();
  Description description;
  LONG flags = 0;
  ASSERT_TRUE(headless::TagDescription(controller, &description, &flags));
  // The ids 1001 through 1012 are the static parameters and must all be described.
  for (LONG id = 1001; id <= 1012; ++id) EXPECT_NE(description.GetParameter(DescID(DescLevel(id))), nullptr) << id;
  for (LONG i = 0; i < description.GetEntryCount(); ++i) {
    const LONG id = (*description.GetEntryId(i))[0].id;
    if (id >= 1100) {
      EXPECT_EQ((*description.GetEntryGroup(i))[0].id, 1012) << id;
    }
  }
}

TEST_F(MorphControllerTagTest, BlockEntriesCarryTheirSettings) {
  Description description;
  LONG flags = 0;
  ASSERT_TRUE(headless::TagDescription(NewController(), &description, &flags));
  auto settings = [&](LONG id) { return description.GetParameter(DescID(DescLevel(id))); };

  const BaseContainer* separator = settings(10000);
  ASSERT_NE(separator, nullptr);
  EXPECT_EQ(separator->GetLong(DESC_CUSTOMGUI), DTYPE_SEPARATOR);
  EXPECT_TRUE(separator->GetBool(DESC_SEPARATORLINE));
  EXPECT_FALSE(separator->GetBool(DESC_REMOVEABLE, TRUE));

  const BaseContainer* link = settings(1100);
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(headless::Utf8(link->GetString(DESC_NAME)), Text(10009));
  EXPECT_EQ(headless::Utf8(link->GetString(DESC_SHORT_NAME)), Text(10009));
  EXPECT_EQ(link->GetLong(DESC_CUSTOMGUI), CUSTOMGUI_LINKBOX);
  EXPECT_EQ(link->GetContainer(DESC_ACCEPT).GetId(), DESC_ACCEPT);
  EXPECT_EQ(headless::Utf8(link->GetContainer(DESC_ACCEPT).GetString(Tbase)), "Tbase");
  EXPECT_EQ(link->GetLong(DESC_ANIMATE, -1), 0);
  EXPECT_FALSE(link->GetBool(DESC_REMOVEABLE, TRUE));

  struct RealEntry {
    LONG id;
    LONG name;
    Real min, max;
  };
  // 1101 and 1107 are the positions of blocks 0 and 1 and share name 10011; strength 1102 allows
  // -100 to 200.
  for (const RealEntry& entry : {RealEntry{1101, 10011, 0, 100}, RealEntry{1102, 10012, -100, 200},
                                 RealEntry{1104, 10014, 0, 100}, RealEntry{1107, 10011, 0, 100}}) {
    const BaseContainer* real = settings(entry.id);
    ASSERT_NE(real, nullptr) << entry.id;
    EXPECT_EQ(headless::Utf8(real->GetString(DESC_NAME)), Text(entry.name)) << entry.id;
    EXPECT_EQ(real->GetLong(DESC_CUSTOMGUI), DTYPE_REAL);
    EXPECT_EQ(real->GetReal(DESC_MIN), entry.min) << entry.id;
    EXPECT_EQ(real->GetReal(DESC_MAX), entry.max) << entry.id;
    EXPECT_EQ(real->GetReal(DESC_STEP), 1.0f);
    EXPECT_EQ(real->GetLong(DESC_ANIMATE, -1), 0);
  }

  const BaseContainer* easing = settings(1103);
  ASSERT_NE(easing, nullptr);
  EXPECT_EQ(headless::Utf8(easing->GetString(DESC_NAME)), Text(10013));
  EXPECT_EQ(easing->GetLong(DESC_CUSTOMGUI), DTYPE_LONG);
  const BaseContainer cycle = easing->GetContainer(DESC_CYCLE);
  EXPECT_EQ(cycle.GetId(), DESC_CYCLE);
  EXPECT_EQ(cycle.GetEntryCount(), 5);
  // Easing types 0 to 4 are named by strings 10027 to 10031.
  for (LONG type = 0; type <= 4; ++type) EXPECT_EQ(headless::Utf8(cycle.GetString(type)), Text(10027 + type));
}

TEST_F(MorphControllerTagTest, DescriptionFollowsTheCount) {
  struct Case {
    LONG count;
    std::vector<LONG> ids;
  };
  // A zero or negative count describes nothing. A count of 1 gives only link, position, strength
  // and separator 10000. With three blocks, blocks 0 and 1 get easing and delete buttons, and
  // block 2 gets 1112 to 1114 plus delete 1117; its easing ids 1115 and 1116 are left out.
  const std::vector<Case> cases = {
      {0, {}},
      {-3, {}},
      {1, {1100, 1101, 1102, 10000}},
      {3,
       {1100, 1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108, 1109, 1110, 1111, 1112, 1113, 1114, 1117, 10000, 10001,
        10002}},
  };
  for (const Case& c : cases) {
    BaseTag* controller = NewController();
    controller->GetDataInstance()->SetLong(1004, c.count);
    std::vector<LONG> ids = DescribedIds(controller);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, c.ids) << "count " << c.count;
  }
}

TEST_F(MorphControllerTagTest, DescriptionOfAHugeCountStopsBeforeTheSeparatorIds) {
  BaseTag* controller = NewController();
  controller->GetDataInstance()->SetLong(1004, INT_MAX);
  const std::vector<LONG> ids = DescribedIds(controller);
  // 1483 blocks: the last one ends at 9997, and separators 10000 to 11482.
  EXPECT_EQ(ids.size(), 1483u * 7u - 2u);
  LONG largestBlockId = 0;
  for (LONG id : ids)
    if (id < 10000) largestBlockId = std::max(largestBlockId, id);
  EXPECT_EQ(largestBlockId, 9997);
}

TEST_F(MorphControllerTagTest, AddAppendsABlockAtFiftyAndSortMovesItBetween) {
  BaseTag* controller = NewController();
  const std::vector<BaseTag*> m = Markers(2);
  // The second block's strength of 150, easing type 2 and amount 30 let the test check that they
  // move with it when sorted.
  SetBlocks(controller, {{m[0], 0.0f}, {m[1], 100.0f, 150.0f, 2, 30.0f}});
  host::ClearEventLog();
  // Add appends a block at position 50 with default strength and easing after the existing blocks,
  // without sorting.
  headless::PressButton(controller, 1002);
  const BaseContainer* data = controller->GetDataInstance();
  EXPECT_EQ(data->GetLong(1004), 3);
  EXPECT_EQ(Positions(controller), (std::vector<Real>{0, 100, 50}));
  EXPECT_EQ(data->GetLink(Id(2), doc_), nullptr);
  EXPECT_EQ(data->GetReal(Id(2, 2)), 100.0f);
  EXPECT_EQ(data->GetLong(Id(2, 3), -1), 0);
  EXPECT_EQ(data->GetReal(Id(2, 4), -1.0f), 0.0f);
  const std::vector<LONG> ids = DescribedIds(controller);
  // With three blocks each block gets a delete button at 1100 + 6i + 5.
  for (LONG button : {1105, 1111, 1117}) EXPECT_NE(std::find(ids.begin(), ids.end(), button), ids.end()) << button;

  headless::PressButton(controller, 1003);
  EXPECT_EQ(Positions(controller), (std::vector<Real>{0, 50, 100}));
  EXPECT_EQ(Links(controller), (std::vector<BaseList2D*>{m[0], nullptr, m[1]}));
  EXPECT_EQ(data->GetReal(Id(2, 2)), 150.0f) << "every value moves with its block";
  EXPECT_EQ(data->GetLong(Id(2, 3)), 2);
  EXPECT_EQ(data->GetReal(Id(2, 4)), 30.0f);
  // The log holds one 0 entry for each of the two presses, and neither button records an undo
  // step.
  EXPECT_EQ(host::EventLog(), (std::vector<LONG>{0, 0}));
  EXPECT_TRUE(host::UndoSteps(doc_).empty());
}

TEST_F(MorphControllerTagTest, SortIsStable) {
  struct Case {
    std::vector<Real> positions;
    std::vector<LONG> order;  // the marker of each block afterwards
  };
  // Blocks with equal positions keep their order: for {100, 0, 50, 0}, markers 1 and 3 both sit at
  // 0 and stay in that order, ahead of 2 at 50 and 0 at 100.
  const std::vector<Case> cases = {
      {{50, 50, 50}, {0, 1, 2}},
      {{100, 0, 50, 0}, {1, 3, 2, 0}},
      {{0, 70, 70, 20, 100}, {0, 3, 1, 2, 4}},
  };
  for (const Case& c : cases) {
    BaseTag* controller = NewController();
    const std::vector<BaseTag*> m = Markers(static_cast<LONG>(c.positions.size()));
    std::vector<BlockValues> blocks;
    for (size_t i = 0; i < c.positions.size(); ++i) blocks.push_back({m[i], c.positions[i]});
    SetBlocks(controller, blocks);
    headless::PressButton(controller, 1003);
    std::vector<BaseList2D*> expected;
    for (LONG k : c.order) expected.push_back(m[k]);
    EXPECT_EQ(Links(controller), expected);
  }
}

TEST_F(MorphControllerTagTest, DeleteMovesLaterBlocksDownAndDropsTheLastIds) {
  BaseTag* controller = NewController();
  const std::vector<BaseTag*> m = Markers(3);
  SetBlocks(controller, {{m[0], 0.0f}, {m[1], 40.0f, 80.0f, 3, 20.0f}, {m[2], 100.0f, 60.0f}});
  host::ClearEventLog();
  // 1105 is block 0's delete button.
  headless::PressButton(controller, 1105);
  const BaseContainer* data = controller->GetDataInstance();
  EXPECT_EQ(data->GetLong(1004), 2);
  EXPECT_EQ(Links(controller), (std::vector<BaseList2D*>{m[1], m[2]}));
  EXPECT_EQ(Positions(controller), (std::vector<Real>{40, 100}));
  EXPECT_EQ(data->GetReal(Id(0, 2)), 80.0f);
  EXPECT_EQ(data->GetLong(Id(0, 3)), 3);
  EXPECT_EQ(data->GetReal(Id(0, 4)), 20.0f);
  EXPECT_EQ(data->GetReal(Id(1, 2)), 60.0f);
  // After blocks 1 and 2 shift down, the old block 2 ids are removed rather than left behind.
  for (LONG id = 1112; id <= 1117; ++id) EXPECT_EQ(data->GetDataPointer(id), nullptr) << id;
  EXPECT_EQ(host::EventLog(), std::vector<LONG>{0});
  EXPECT_TRUE(MessageBoxText().empty());
}

TEST_F(MorphControllerTagTest, DeletingOneOfTheLastTwoIsRefusedWithAMessageBox) {
  BaseTag* controller = NewController();
  const std::vector<BaseTag*> m = Markers(2);
  SetBlocks(controller, {{m[0], 0.0f}, {m[1], 100.0f}});
  // 1111 is block 1's delete button; with only two blocks it shows message 10015 and leaves the
  // container unchanged.
  headless::PressButton(controller, 1111);
  EXPECT_EQ(MessageBoxText(), std::vector<std::string>{Text(10015)});
  EXPECT_EQ(controller->GetDataInstance()->GetLong(1004), 2);
  EXPECT_EQ(Links(controller), (std::vector<BaseList2D*>{m[0], m[1]}));
}

TEST_F(MorphControllerTagTest, OnlyTheDeleteButtonsOfExistingBlocksAct) {
  // The ids are neighbours of delete ids (1104, 1106), deletes of blocks beyond the count (1123
  // for block 3, 1129 for block 4), a separator (10001) and extreme values.
  for (LONG id : {1099, 1104, 1106, 1123, 1129, 10001, INT_MAX, INT_MIN, -1}) {
    BaseTag* controller = NewController();
    SetBlocks(controller, {{nullptr, 0.0f}, {nullptr, 50.0f}, {nullptr, 100.0f}});
    headless::ClearCaptures();
    headless::PressButton(controller, id);
    EXPECT_EQ(controller->GetDataInstance()->GetLong(1004), 3) << id;
    EXPECT_EQ(Positions(controller), (std::vector<Real>{0, 50, 100})) << id;
    EXPECT_TRUE(MessageBoxText().empty()) << id;
  }
}

TEST_F(MorphControllerTagTest, ButtonsOfATagInNoDocumentDoNothing) {
  // The tag is allocated outside any document, so the test itself has to free it.
  BaseTag* loose = BaseTag::Alloc(ID_MORPHCONTROLLERTAG);
  ASSERT_NE(loose, nullptr);
  loose->GetDataInstance()->SetLong(1004, 3);
  host::ClearEventLog();
  for (LONG button : {1002, 1003, 1105}) headless::PressButton(loose, button);
  EXPECT_EQ(loose->GetDataInstance()->GetLong(1004), 3);
  EXPECT_TRUE(host::EventLog().empty());
  EXPECT_TRUE(MessageBoxText().empty());
  BaseTag::Free(loose);
}

TEST_F(MorphControllerTagTest, AddAfterANegativeCountStartsAtBlockZero) {
  BaseTag* controller = NewController();
  // A negative count acts as zero, so add writes block 0 and sets the count to 1.
  controller->GetDataInstance()->SetLong(1004, -4);
  headless::PressButton(controller, 1002);
  EXPECT_EQ(controller->GetDataInstance()->GetLong(1004), 1);
  EXPECT_EQ(controller->GetDataInstance()->GetReal(Id(0, 1)), 50.0f);
}

TEST_F(MorphControllerTagTest, AddIsRefusedOnceTheIdsWouldReachTheSeparators) {
  BaseTag* controller = NewController();
  // With 1483 blocks the next block would start at 10000, a separator id, so add changes nothing
  // and logs no event.
  controller->GetDataInstance()->SetLong(1004, 1483);
  host::ClearEventLog();
  headless::PressButton(controller, 1002);
  EXPECT_EQ(controller->GetDataInstance()->GetLong(1004), 1483);
  EXPECT_EQ(controller->GetDataInstance()->GetDataPointer(Id(1483, 1)), nullptr);
  EXPECT_TRUE(host::EventLog().empty());
}

}  // namespace
