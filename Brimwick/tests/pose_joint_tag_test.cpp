/*
 * Checks the pose joint tag inside a scene fixture: the parameters a new tag starts with, the
 * bubble help it builds from its name and switches, how it copes with an emptied data container,
 * and that its description names every parameter. Each test makes a fresh object carrying the tag
 * through Tag().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "organiser/BrimwickIds.h"
#include "organiser/PoseList.h"
#include "scene_fixture.h"

namespace {

class PoseJointTagTest : public BrimwickSceneTest {
 protected:
  // EXPECT_NE only records a failure, so a null tag is still returned to the caller.
  BaseTag* Tag() {
    BaseTag* tag = headless::AddTag(Add("object"), ID_POSEJOINTTAG);
    EXPECT_NE(tag, nullptr);
    return tag;
  }

  static std::string BubbleHelp(BaseTag* tag) {
    // The seed text appears in no expected result, so GetBubbleHelp must replace the string rather
    // than append to it.
    String text("what was there before");
    tag->GetNodeData()->GetBubbleHelp(tag, text);
    return headless::Utf8(text);
  }

  static std::string Name(LONG id) { return headless::Utf8(GeLoadString(id)); }
};

TEST_F(PoseJointTagTest, ANewTagHasAnEmptyNameAndEverySwitchOff) {
  const BaseContainer* data = Tag()->GetDataInstance();
  // Exactly one name entry plus one entry per channel switch, and nothing else.
  EXPECT_EQ(data->GetEntryCount(), 1 + POSE_CHANNEL_COUNT);
  const GeData* name = data->GetDataPointer(POSEJOINTTAG_NAME);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->GetType(), DA_STRING);
  EXPECT_EQ(name->GetString().GetLength(), 0);
  for (LONG i = 0; i < POSE_CHANNEL_COUNT; ++i) {
    const GeData* on = data->GetDataPointer(POSEJOINTTAG_FIRST_SWITCH + i);
    ASSERT_NE(on, nullptr) << i;
    EXPECT_EQ(on->GetType(), DA_LONG) << i;
    EXPECT_EQ(on->GetLong(), FALSE) << i;
  }
}

TEST_F(PoseJointTagTest, TheBubbleHelpNamesTheJointAndTheSwitchesThatAreOn) {
  const std::string title = Name(IDS_POSEJOINTTAG);
  const std::string position = Name(IDS_POSITION), rotation = Name(IDS_ROTATION), scale = Name(IDS_SCALE);
  ASSERT_FALSE(title.empty() || position.empty() || rotation.empty() || scale.empty());
  struct Case {
    std::vector<LONG> on;
    std::string groups;
  };
  // Ids 1001 to 1009 act as the nine switches, as the expected texts show: position X Y Z,
  // rotation H P B, scale X Y Z. A group with no switch on gets no line, so {1001, 1003, 1006}
  // gives a position line with X and Z and a rotation line with only B.
  const Case cases[] = {
      {{}, ""},
      {{1001, 1003, 1006}, "\n" + position + " ( X  Z )\n" + rotation + " ( B )"},
      {{1004, 1005, 1006}, "\n" + rotation + " ( H  P  B )"},
      {{1002, 1008}, "\n" + position + " ( Y )\n" + scale + " ( Y )"},
      {{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009},
       "\n" + position + " ( X  Y  Z )\n" + rotation + " ( H  P  B )\n" + scale + " ( X  Y  Z )"},
  };
  for (const Case& c : cases) {
    BaseTag* tag = Tag();
    tag->GetDataInstance()->SetString(POSEJOINTTAG_NAME, "Arm");
    for (LONG id : c.on) tag->GetDataInstance()->SetBool(id, TRUE);
    EXPECT_EQ(BubbleHelp(tag), title + "\nArm" + c.groups) << c.groups;
  }
}

TEST_F(PoseJointTagTest, AbsentParametersCountAsEmptyAndOff) {
  BaseTag* tag = Tag();
  // With every entry flushed, the tag reads an empty name and all switches off, so only the title
  // and one newline remain.
  tag->GetDataInstance()->FlushAll();
  EXPECT_EQ(BubbleHelp(tag), Name(IDS_POSEJOINTTAG) + "\n");
}

TEST_F(PoseJointTagTest, TheDescriptionHoldsTheNameAndTheNineSwitches) {
  BaseTag* tag = Tag();
  Description description;
  LONG flags = 0;
  ASSERT_TRUE(tag->GetNodeData()->GetDDescription(tag, &description, flags));
  // Every id from the name through the last switch must be described and carry a non-empty
  // DESC_NAME.
  for (LONG id = POSEJOINTTAG_NAME; id < POSEJOINTTAG_FIRST_SWITCH + POSE_CHANNEL_COUNT; ++id) {
    const BaseContainer* parameter = description.GetParameter(DescID(DescLevel(id)));
    ASSERT_NE(parameter, nullptr) << id;
    EXPECT_GT(parameter->GetString(DESC_NAME).GetLength(), 0) << id;
  }
}

}  // namespace
