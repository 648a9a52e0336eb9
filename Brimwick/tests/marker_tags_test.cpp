/*
 * Checks the commentary tag and the two blocking tags through their node data. The commentary tag
 * keeps one string comment, which is described as a parameter and shown in its bubble help. The
 * blocking tags store nothing and show only their name. Tag adds each tag to a new object named
 * "object". BubbleHelp starts from non-empty text, so its result proves GetBubbleHelp replaced
 * that text rather than appending to it.
 */
#include <gtest/gtest.h>

#include "organiser/BrimwickIds.h"
#include "scene_fixture.h"

namespace {

class MarkerTagsTest : public BrimwickSceneTest {
 protected:
  BaseTag* Tag(LONG type) {
    BaseTag* tag = headless::AddTag(Add("object"), type);
    // EXPECT rather than ASSERT, because a gtest ASSERT can only be used in a function returning
    // void.
    EXPECT_NE(tag, nullptr) << type;
    return tag;
  }

  static std::string BubbleHelp(BaseTag* tag) {
    String text("what was there before");
    tag->GetNodeData()->GetBubbleHelp(tag, text);
    return headless::Utf8(text);
  }

  static std::string Name(LONG id) { return headless::Utf8(GeLoadString(id)); }
};

TEST_F(MarkerTagsTest, ANewCommentaryTagHasAnEmptyComment) {
  // GetDataPointer gives null for an absent entry, so this also checks that a new tag stores an
  // empty string rather than no entry.
  const GeData* comment = Tag(ID_COMMENTARYTAG)->GetDataInstance()->GetDataPointer(ID_COMMENT);
  ASSERT_NE(comment, nullptr);
  EXPECT_EQ(comment->GetType(), DA_STRING);
  EXPECT_EQ(comment->GetString().GetLength(), 0);
}

TEST_F(MarkerTagsTest, TheBubbleHelpShowsTheCommentUpTo200Characters) {
  BaseTag* tag = Tag(ID_COMMENTARYTAG);
  const std::string name = Name(IDS_COMMENTARYTAG);
  ASSERT_FALSE(name.empty());
  struct Case {
    size_t length;
    std::string shown;
  };
  // 200 characters are shown whole, while 201 are cut to 200 followed by "...". An empty comment
  // still leaves the newline after the name.
  for (const Case& c :
       {Case{0, ""}, Case{1, "x"}, Case{200, std::string(200, 'x')}, Case{201, std::string(200, 'x') + "..."}}) {
    tag->GetDataInstance()->SetString(ID_COMMENT, std::string(c.length, 'x').c_str());
    EXPECT_EQ(BubbleHelp(tag), name + "\n" + c.shown) << c.length;
  }
}

TEST_F(MarkerTagsTest, TheCommentIsAParameterOfTheDescription) {
  BaseTag* tag = Tag(ID_COMMENTARYTAG);
  Description description;
  LONG flags = 0;
  ASSERT_TRUE(tag->GetNodeData()->GetDDescription(tag, &description, flags));
  const BaseContainer* comment = description.GetParameter(DescID(DescLevel(ID_COMMENT)));
  ASSERT_NE(comment, nullptr);
  EXPECT_EQ(headless::Utf8(comment->GetString(DESC_NAME)), "Comment");
}

TEST_F(MarkerTagsTest, BlockingTagsShowTheirNameAndKeepNothing) {
  // For each blocking tag the bubble help is the bare name with no newline, and its container
  // holds no entries.
  for (const auto& [type, name] : {std::pair<LONG, LONG>{ID_BLOCKFOLDINGTAG, IDS_BLOCKFOLDINGTAG},
                                   {ID_BLOCKVISIBILITYTAG, IDS_BLOCKVISIBILITYTAG}}) {
    BaseTag* tag = Tag(type);
    EXPECT_EQ(BubbleHelp(tag), Name(name));
    EXPECT_FALSE(Name(name).empty());
    EXPECT_EQ(tag->GetDataInstance()->GetEntryCount(), 0);
  }
}

}  // namespace
