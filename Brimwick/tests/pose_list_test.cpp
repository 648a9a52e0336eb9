/*
 * Tests how CPoseList turns its poses and their joints into numbered string entries of a
 * BaseContainer and reads them back. A pose is stored as "!name<US>comment" and each of its joints
 * follows as "*name<US>flags*value*...", with one value per channel that is on; an older "+" and
 * "*" form is still read. The reader prints faults to the console, which the headless facade
 * captures, and keeps going. Injected allocation failures exercise the out-of-memory paths.
 * Further tests cover joint flag strings, pose copies, debug texts, and moving joint values to and
 * from scene objects.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "headless/test_facade.h"
#include "host/memory_control.h"
#include "host/string_codec.h"
#include "organiser/BrimwickIds.h"
#include "organiser/PoseList.h"
#include "scene_fixture.h"

namespace {

using Lines = std::vector<std::string>;
using Channels = std::vector<std::pair<LONG, Real>>;

// The unit separator that ends a name in the current entry form.
const std::string kUS = "\x1F";
// Prefix of every message CPoseList::ReadFromContainer prints.
const std::string kReadError = "[CPoseList::ReadFromContainer()] ";

// The stored text of a value and what reading it gives, by the C library.
std::string Seven(Real value) {
  // %.7f matches the seven decimals the writer stores.
  char text[128];
  std::snprintf(text, sizeof text, "%.7f", static_cast<double>(value));
  return text;
}
// What a float becomes after a round trip through seven decimals: 0.00000004f prints as
// "0.0000000" and reads back as 0.
Real ReadBack(Real value) { return std::strtof(Seven(value).c_str(), nullptr); }

String Text(const std::string& utf8) { return host::FromUtf8(utf8); }

// Each listed channel is switched on and given its value; channels not listed keep the joint's
// defaults.
CJointNode* Joint(const std::string& name, const Channels& channels) {
  CJointNode* joint = NewObj<CJointNode>();
  joint->name = Text(name);
  for (const auto& [channel, value] : channels) {
    joint->flags[channel] = TRUE;
    joint->values[channel] = value;
  }
  return joint;
}

// The tests free these joints only by deleting the pose or list that holds them.
CPoseNode* Pose(const std::string& name, const std::string& comment, std::vector<CJointNode*> joints = {}) {
  CPoseNode* pose = NewObj<CPoseNode>();
  pose->name = Text(name);
  pose->comment = Text(comment);
  for (CJointNode* joint : joints) pose->joints.Append(joint);
  return pose;
}

// The entry strings of a container, in id order.
Lines Entries(const BaseContainer& data) {
  // Reads as many strings as the stored entry count names, starting at POSESTORAGETAG_FIRST_ENTRY.
  Lines entries;
  for (LONG i = 0; i < data.GetLong(POSESTORAGETAG_ENTRY_COUNT); ++i)
    entries.push_back(headless::Utf8(data.GetString(POSESTORAGETAG_FIRST_ENTRY + i)));
  return entries;
}

// Sentinel meaning "count the given entries", so a test can still pass 0, a negative count or
// INT_MAX on purpose.
constexpr LONG kCountOfEntries = INT_MIN;

BaseContainer Stored(const Lines& entries, LONG count = kCountOfEntries) {
  BaseContainer data;
  // Stored({"a", "b"}) stores count 2; Stored({"a", "b"}, 3) stores count 3 with only two strings
  // present.
  data.SetLong(POSESTORAGETAG_ENTRY_COUNT, count == kCountOfEntries ? static_cast<LONG>(entries.size()) : count);
  for (size_t i = 0; i < entries.size(); ++i)
    data.SetString(POSESTORAGETAG_FIRST_ENTRY + static_cast<LONG>(i), Text(entries[i]));
  return data;
}

// "name(comment)[joint joint]" per pose; a joint as name:channel=value,...
std::string Describe(const CPoseList& list) {
  std::string text;
  for (CPoseNode* pose = list.GetFirstPose(); pose; pose = pose->GetNext()) {
    text += headless::Utf8(pose->name) + "(" + headless::Utf8(pose->comment) + ")[";
    for (CJointNode* joint = pose->GetFirstJoint(); joint; joint = joint->GetNext()) {
      if (joint != pose->GetFirstJoint()) text += " ";
      text += headless::Utf8(joint->name) + ":";
      for (LONG i = 0; i < POSE_CHANNEL_COUNT; ++i)
        if (joint->flags[i]) text += std::to_string(i) + "=" + headless::Utf8(RealToString(joint->values[i])) + ",";
    }
    text += "]";
  }
  return text;
}

class PoseListTest : public ::testing::Test {
 protected:
  // Empties the captured console so each test sees only its own messages.
  void SetUp() override { headless::ClearCaptures(); }
  // Passing 0 keeps an injected allocation failure from carrying into the next test.
  void TearDown() override { host::FailNthAllocation(0); }

  // Reads into the fixture's list, so each call replaces what an earlier call read.
  std::string Read(const Lines& entries, LONG count = kCountOfEntries) {
    const BaseContainer data = Stored(entries, count);
    list_.ReadFromContainer(&data);
    return Describe(list_);
  }

  CPoseList list_;
};

TEST_F(PoseListTest, APoseAndItsJointsAreWrittenAsNumberedEntries) {
  list_.poses.Append(Pose("Idle", "start", {Joint("Arm", {{0, 1.5f}, {5, -0.25f}})}));
  list_.poses.Append(Pose("Run", "", {Joint("Leg", {{8, 1.0f / 3.0f}}), Joint("Foot", {})}));
  BaseContainer data;
  list_.WriteToContainer(&data);
  // Flags are nine characters, '+' for on and '-' for off. Arm has channels 0 and 5 on, giving
  // "+----+---", followed by its two values in channel order. An empty comment still leaves the
  // separator.
  EXPECT_EQ(Entries(data), (Lines{"!Idle" + kUS + "start", "*Arm" + kUS + "+----+---*1.5000000*-0.2500000*",
                                  "!Run" + kUS, "*Leg" + kUS + "--------+*0.3333333*", "*Foot" + kUS + "---------*"}));
  // The entry count covers pose and joint entries (5), while the pose count covers only poses (2).
  EXPECT_EQ(data.GetLong(POSESTORAGETAG_ENTRY_COUNT), 5);
  EXPECT_EQ(data.GetLong(POSESTORAGETAG_POSE_COUNT), 2);
}

TEST_F(PoseListTest, WhatIsWrittenReadsBackWithSevenDecimals) {
  const Real values[POSE_CHANNEL_COUNT] = {1.0f / 3.0f, -2.0f / 3.0f, 123456.789f,  0.00000004f, -1e-8f,
                                           3.14159265f, 1.0f / 7.0f,  -98765.4321f, 42.0f};
  CJointNode* all = NewObj<CJointNode>();
  all->name = "All";
  for (LONG i = 0; i < POSE_CHANNEL_COUNT; ++i) {
    all->flags[i] = TRUE;
    all->values[i] = values[i];
  }
  CJointNode* some = Joint("Some", {{2, -7.125f}, {6, 0.1f}});
  some->values[0] = 99.0f;  // carried along but not stored: its channel takes no part
  list_.poses.Append(Pose("P", "a comment with * and ! in it", {all, some}));
  BaseContainer data;
  list_.WriteToContainer(&data);

  CPoseList read;
  read.ReadFromContainer(&data);
  ASSERT_EQ(read.poses.GetCount(), 1);
  CPoseNode* pose = read.GetFirstPose();
  EXPECT_EQ(headless::Utf8(pose->comment), "a comment with * and ! in it");
  ASSERT_EQ(pose->joints.GetCount(), 2);
  CJointNode* joint = pose->GetFirstJoint();
  for (LONG i = 0; i < POSE_CHANNEL_COUNT; ++i) {
    EXPECT_TRUE(joint->flags[i]);
    // Tiny values such as 0.00000004f and -1e-8f collapse to zero, and large ones lose their low
    // digits, so each expected value is what strtof gives back from the seven-decimal text.
    EXPECT_EQ(joint->values[i], ReadBack(values[i])) << Seven(values[i]);
  }
  joint = joint->GetNext();
  EXPECT_EQ(headless::Utf8(joint->GetFlagString()), "--+---+--");
  EXPECT_EQ(joint->values[2], -7.125f);
  EXPECT_EQ(joint->values[6], ReadBack(0.1f));
  // Channel 0 was off and so never stored, so the freshly read joint keeps 0 there.
  EXPECT_EQ(joint->values[0], 0.0f);
  EXPECT_TRUE(headless::ConsoleText().empty());
}

TEST_F(PoseListTest, AnEmptyListIsTwoZeroCountsAndReadsBackEmpty) {
  BaseContainer data;
  list_.WriteToContainer(&data);
  // An empty list writes only the two counts, both 0.
  EXPECT_EQ(data.GetEntryCount(), 2);
  EXPECT_EQ(data.GetLong(POSESTORAGETAG_ENTRY_COUNT, -1), 0);
  EXPECT_EQ(data.GetLong(POSESTORAGETAG_POSE_COUNT, -1), 0);
  list_.poses.Append(Pose("old", "x"));
  // Reading an empty store still clears the pose read earlier.
  list_.ReadFromContainer(&data);
  EXPECT_TRUE(list_.poses.IsEmpty());
  EXPECT_TRUE(headless::ConsoleText().empty());
}

TEST_F(PoseListTest, ReadingReplacesThePosesAndLeavesTheClipboard) {
  list_.poses.Append(Pose("old", ""));
  list_.clipboard.Append(Pose("kept", ""));
  EXPECT_EQ(Read({"!new" + kUS + "c"}), "new(c)[]");
  EXPECT_EQ(headless::Utf8(list_.clipboard.GetFirst()->name), "kept");
  // Read poses start unselected with display id 0.
  EXPECT_FALSE(list_.GetFirstPose()->selected);
  EXPECT_EQ(list_.GetFirstPose()->displayId, 0);
}

TEST_F(PoseListTest, OlderFormsAreRead) {
  // The older form uses "+" for a pose and "*" in place of the separator. Both joint forms may
  // follow one pose, and values are read whatever their number of decimals.
  EXPECT_EQ(Read({"+Name*Comment", "*Arm*+--------*1.5*", "*Leg" + kUS + "-+-------*-2*"}),
            "Name(Comment)[Arm:0=1.5, Leg:1=-2,]");
  EXPECT_EQ(Read({"+Name*Comment", "*Arm*+--------*1.5*"}), "Name(Comment)[Arm:0=1.5,]");
}

TEST_F(PoseListTest, FaultyEntriesArePrintedAndReadAsFarAsTheyGo) {
  struct Case {
    std::string entry;
    std::string read;
    Lines console;
  };
  const std::string jointName = "[CJointNode::ReadFromContainerString()] Separator * or 0x001F not found (name part)!";
  const std::string jointValue = "[CJointNode::ReadFromContainerString()] Separator * not found (value part)!";
  // A joint without its separator is kept with an empty name and no flags. When the values run
  // out, the channels already read keep their values, the rest read 0, and one message is printed.
  // Characters other than '+' count as off. A value that is not a number reads as 0 with no
  // message. An unknown lead character only prints a message. Entries shorter than three
  // characters are skipped with a message, even when empty.
  const Case cases[] = {
      {"!NoSeparator", "()[]", {"[CPoseNode::ReadFromContainerString()] Unit Separator 0x001F not found (name part)!"}},
      {"+NoStar" + kUS + "x", "()[]", {"[CPoseNode::ReadFromContainerString()] Separator * not found (name part)!"}},
      {"*Arm+--------1.5", "P()[:]", {jointName}},
      {"*Arm" + kUS + "++-------*1.5*", "P()[Arm:0=1.5,1=0,]", {jointValue}},
      {"*Arm" + kUS + "++-------*1.5", "P()[Arm:0=0,1=0,]", {jointValue}},
      {"*Arm" + kUS + "x+?-+++++*2*", "P()[Arm:1=2,4=0,5=0,6=0,7=0,8=0,]", {jointValue}},
      {"*Arm" + kUS + "+", "P()[Arm:0=0,]", {jointValue}},
      {"*Arm" + kUS + "+--------*abc*", "P()[Arm:0=0,]", {}},
      {"#comment", "P()[]", {kReadError + "Container entry does not start with *, !, or +"}},
      {"!" + kUS, "()[]", {}},
      {"!", "", {kReadError + "Entry string has less than 3 characters - skip!"}},
      {"+*", "", {kReadError + "Entry string has less than 3 characters - skip!"}},
      {"*" + kUS, "P()[]", {kReadError + "Entry string has less than 3 characters - skip!"}},
      {"", "P()[]", {kReadError + "Entry string has less than 3 characters - skip!"}},
  };
  for (const Case& c : cases) {
    headless::ClearCaptures();
    // Entries not led by '!' or '+' are read after a pose "P" so that joints have a pose to join.
    // An empty entry yields '\0' here and is treated the same way.
    const bool joint = c.entry[0] != '!' && c.entry[0] != '+';
    EXPECT_EQ(Read(joint ? Lines{"!P" + kUS, c.entry} : Lines{c.entry}), c.read) << c.entry;
    EXPECT_EQ(headless::ConsoleText(), c.console) << c.entry;
  }
}

TEST_F(PoseListTest, APoseWithoutNameAndCommentReadsBackWithItsJoints) {
  list_.poses.Append(Pose("", "", {Joint("First", {})}));
  list_.poses.Append(Pose("Idle", ""));
  list_.poses.Append(Pose("", "", {Joint("Arm", {})}));
  BaseContainer data;
  list_.WriteToContainer(&data);
  // A pose with neither name nor comment is stored as just "!" and the separator, still long
  // enough to be read as a pose.
  EXPECT_EQ(Entries(data)[0], "!" + kUS) << "the stored form is unchanged";
  EXPECT_EQ(Read(Entries(data)), "()[First:]Idle()[]()[Arm:]");
  EXPECT_TRUE(headless::ConsoleText().empty());
}

TEST_F(PoseListTest, ASeparatorInAPoseNameIsWrittenAsABlank) {
  // Only the pose name has its separators written as blanks. The comment keeps its separator,
  // because reading splits at the first one only.
  list_.poses.Append(Pose("a" + kUS + "b" + kUS, "c" + kUS + "d"));
  BaseContainer data;
  list_.WriteToContainer(&data);
  EXPECT_EQ(Entries(data), Lines{"!a b " + kUS + "c" + kUS + "d"});
  EXPECT_EQ(Read(Entries(data)), "a b (c" + kUS + "d)[]");
}

TEST_F(PoseListTest, JointsBeforeTheFirstPoseAreReportedOneByOne) {
  // Each joint before the first pose is dropped with its own message.
  EXPECT_EQ(Read({"*A" + kUS + "---------*", "*B" + kUS + "---------*", "!P" + kUS}), "P()[]");
  const std::string orphan = kReadError + "Joint entry found without preceding pose entry!";
  EXPECT_EQ(headless::ConsoleText(), (Lines{orphan, orphan}));
}

TEST_F(PoseListTest, AMissingEntryReadsAsEmptyAndTooShort) {
  // A count of 3 with two strings makes the third slot read as an empty string, which is skipped
  // as too short. Counts of 0 and below read nothing and print nothing.
  EXPECT_EQ(Read({"!P" + kUS, "*A" + kUS + "---------*"}, 3), "P()[A:]");
  EXPECT_EQ(headless::ConsoleText(), Lines{kReadError + "Entry string has less than 3 characters - skip!"});
  for (LONG count : {0, -5}) {
    headless::ClearCaptures();
    EXPECT_EQ(Read({"!P" + kUS}, count), "") << count;
    EXPECT_TRUE(headless::ConsoleText().empty());
  }
}

TEST_F(PoseListTest, ACountBeyondTheContainerReadsOnlyWhatItHolds) {
  // The container holds three entries, so reading stops after three slots; the third is missing
  // and is skipped as too short, after the message about the excess count.
  EXPECT_EQ(Read({"!P" + kUS, "*A" + kUS + "---------*"}, INT_MAX), "P()[A:]");
  EXPECT_EQ(headless::ConsoleText(),
            (Lines{kReadError + "Entry count exceeds the entries of the container - read only those!",
                   kReadError + "Entry string has less than 3 characters - skip!"}))
      << "three entries in the container: the count and two strings";
}

TEST_F(PoseListTest, WritingReplacesOnlyThePoseEntries) {
  BaseContainer data;
  data.SetString(900, "notes");
  data.SetLong(1000, 7);
  list_.poses.Append(Pose("A", "", {Joint("a", {}), Joint("b", {})}));
  list_.poses.Append(Pose("B", ""));
  list_.WriteToContainer(&data);
  // The second write stores one entry where the first stored four; the three extra entries must be
  // removed, not left behind.
  list_.poses.RemoveAndDelete(list_.GetFirstPose());
  list_.WriteToContainer(&data);
  EXPECT_EQ(Entries(data), Lines{"!B" + kUS});
  EXPECT_EQ(headless::Utf8(data.GetString(900)), "notes");
  EXPECT_EQ(data.GetLong(1000), 7);
  EXPECT_EQ(data.GetEntryCount(), 5) << "900, 1000, the two counts and one entry; the stale entries are gone";
}

// The entries are replaced by building the container anew; what stays must
// keep its place, its value and the container its id.
TEST_F(PoseListTest, WritingBackKeepsTheOtherEntriesInTheirOrderAndTheContainersId) {
  BaseContainer data(77);
  data.SetString(POSESTORAGETAG_FIRST_ENTRY, "stale");
  data.SetString(900, "notes");
  data.SetLong(POSESTORAGETAG_ENTRY_COUNT, 9);
  data.SetString(POSESTORAGETAG_FIRST_ENTRY + 400, "stale too");
  BaseContainer nested;
  nested.SetLong(1, 2);
  data.SetContainer(5, nested);
  list_.poses.Append(Pose("A", ""));
  list_.WriteToContainer(&data);
  std::vector<LONG> ids;
  // Entries that stay keep their order, even the entry count whose value changes. The stale pose
  // entries are dropped, and the new pose entry and the pose count come last.
  for (LONG i = 0; i < data.GetEntryCount(); ++i) ids.push_back(data.GetIndexId(i));
  EXPECT_EQ(ids, (std::vector<LONG>{900, POSESTORAGETAG_ENTRY_COUNT, 5, POSESTORAGETAG_FIRST_ENTRY,
                                    POSESTORAGETAG_POSE_COUNT}));
  EXPECT_EQ(data.GetId(), 77);
  EXPECT_EQ(data.GetLong(POSESTORAGETAG_ENTRY_COUNT), 1);
  EXPECT_EQ(data.GetContainer(5).GetLong(1), 2);
  EXPECT_EQ(Entries(data), Lines{"!A" + kUS});
}

TEST_F(PoseListTest, NamesWithSeparatorCharactersReadBackWhole) {
  // '*' and the separator inside names and the comment must survive a write and read without any
  // message.
  list_.poses.Append(Pose("P*1", "c" + kUS + "d", {Joint("a*b", {{0, 1.0f}}), Joint("c" + kUS + "d", {{1, 2.0f}})}));
  BaseContainer data;
  list_.WriteToContainer(&data);
  EXPECT_EQ(Read(Entries(data)), "P*1(c" + kUS + "d)[a*b:0=1, c" + kUS + "d:1=2,]");
  EXPECT_TRUE(headless::ConsoleText().empty());
}

TEST_F(PoseListTest, WithoutMemoryAPoseOrAJointIsReportedAndSkipped) {
  const Lines entries = {"!A" + kUS, "*a" + kUS + "---------*", "!B" + kUS, "*b" + kUS + "---------*"};
  // The first allocation is pose A, so A is skipped and its joint becomes an orphan; B and its
  // joint still read.
  host::FailNthAllocation(1);
  EXPECT_EQ(Read(entries), "B()[b:]");
  EXPECT_EQ(headless::ConsoleText(), (Lines{kReadError + "Could not allocate new pose entry!",
                                            kReadError + "Joint entry found without preceding pose entry!"}));
  headless::ClearCaptures();
  // The second allocation is joint a, so pose A is kept without it.
  host::FailNthAllocation(2);
  EXPECT_EQ(Read(entries), "A()[]B()[b:]");
  EXPECT_EQ(headless::ConsoleText(), Lines{kReadError + "Could not allocate new joint entry!"});
}

TEST_F(PoseListTest, FlagStrings) {
  struct Case {
    const char* flags;
    const char* read;
  };
  // Only the first nine characters count and only '+' is on; a shorter string leaves the remaining
  // channels off.
  for (const Case& c : {Case{"+++++++++", "+++++++++"}, Case{"+-+", "+-+------"}, Case{"", "---------"},
                        Case{"-+x+ +\xE9++", "-+-+-+-++"}, Case{"+++++++++++", "+++++++++"}}) {
    CJointNode joint;
    joint.SetFlagsFromString(c.flags);
    EXPECT_EQ(headless::Utf8(joint.GetFlagString()), c.read) << c.flags;
  }
}

TEST_F(PoseListTest, AClonedPoseCarriesItsCommentAndCopiesOfItsJoints) {
  CPoseNode* pose = Pose("Idle", "start", {Joint("Arm", {{3, 0.5f}})});
  pose->displayId = 4;
  pose->selected = TRUE;
  pose->GetFirstJoint()->selected = TRUE;
  pose->GetFirstJoint()->values[7] = 2.0f;
  CPoseNode* target = Pose("x", "y", {Joint("old", {}), Joint("older", {})});
  // CopyTo replaces the target's existing joints.
  pose->CopyTo(target);
  CPoseNode* clone = pose->CloneAs();
  // Copies take name, comment, display id and every joint value, including values of channels that
  // are off, but never the selection of the pose or its joints. Joints are new objects, not shared
  // ones.
  for (CPoseNode* copy : {target, clone}) {
    EXPECT_EQ(headless::Utf8(copy->name), "Idle");
    EXPECT_EQ(headless::Utf8(copy->comment), "start");
    EXPECT_EQ(copy->displayId, 4);
    EXPECT_FALSE(copy->selected);
    ASSERT_EQ(copy->joints.GetCount(), 1);
    CJointNode* joint = copy->GetFirstJoint();
    EXPECT_NE(joint, pose->GetFirstJoint());
    EXPECT_FALSE(joint->selected);
    EXPECT_EQ(headless::Utf8(joint->GetFlagString()), "---+-----");
    EXPECT_EQ(joint->values[3], 0.5f);
    EXPECT_EQ(joint->values[7], 2.0f);
  }
  for (CPoseNode* node : {pose, target, clone}) DeleteObj(node);
}

TEST_F(PoseListTest, WithoutMemoryThereIsNoClone) {
  CPoseNode* pose = Pose("Idle", "", {Joint("Arm", {})});
  // The first allocation is the pose itself, so Clone returns null.
  host::FailNthAllocation(1);
  EXPECT_EQ(pose->Clone(), nullptr);
  // The second allocation is the joint copy, so the clone is made without that joint.
  host::FailNthAllocation(2);
  CPoseNode* clone = pose->CloneAs();
  ASSERT_NE(clone, nullptr);
  EXPECT_TRUE(clone->joints.IsEmpty()) << "a joint that cannot be copied is left out";
  DeleteObj(clone);
  DeleteObj(pose);
}

TEST_F(PoseListTest, DebugTextsShowTheChannelsThatTakePart) {
  CPoseNode* pose = Pose("Idle", "start", {Joint("Arm", {{0, 1.5f}, {4, -0.25f}})});
  // Only channels that are on are listed, by name: channel 0 is TransX and channel 4 is RotP.
  EXPECT_EQ(headless::Utf8(pose->ToString()),
            "CPoseNode: (CMiniListNode: (Name: Idle, DisplayID: 0), Comment: start, Joints: (1 elements: [1] "
            "CJointNode: (CMiniListNode: (Name: Arm, DisplayID: 0), TransX: 1.5, RotP: -0.25) ))");
  pose->Dump(1);
  // Dump prints one console line per field. It starts at the given indent of one space and indents
  // by two more spaces at each nesting level.
  EXPECT_EQ(headless::ConsoleText(),
            (Lines{" CPoseNode: ", "   CMiniListNode: ", "     Name: Idle", "     DisplayID: 0", "   Comment: start",
                   "   Joints:", "   (1 elements", "   Element 1:", "     CJointNode: ", "       CMiniListNode: ",
                   "         Name: Arm", "         DisplayID: 0", "       TransX: 1.5", "       RotP: -0.25", "   )"}));
  DeleteObj(pose);
}

class JointObjectTest : public BrimwickSceneTest {};

TEST_F(JointObjectTest, ReadingTakesTheTagsSwitchesAndAllNineValues) {
  // Channels run position X Y Z, rotation, then scale, matching the expected values below.
  BaseObject* op = Add("arm");
  op->SetPos(Vector(1, 2, 3));
  op->SetRot(Vector(0.1f, 0.2f, 0.3f));
  op->SetScale(Vector(4, 5, 6));
  BaseTag* tag = headless::AddTag(op, ID_POSEJOINTTAG);
  ASSERT_NE(tag, nullptr);
  tag->GetDataInstance()->SetBool(POSEJOINTTAG_FIRST_SWITCH + 1, TRUE);
  tag->GetDataInstance()->SetBool(POSEJOINTTAG_FIRST_SWITCH + 8, TRUE);
  CJointNode joint;
  // Flags come from the tag's switches, here switches 1 and 8, while all nine values are copied
  // from the object whatever the flags.
  joint.ReadFromObject(op, tag);
  EXPECT_EQ(headless::Utf8(joint.GetFlagString()), "-+------+");
  const Real expected[] = {1, 2, 3, 0.1f, 0.2f, 0.3f, 4, 5, 6};
  for (LONG i = 0; i < POSE_CHANNEL_COUNT; ++i) EXPECT_EQ(joint.values[i], expected[i]) << i;

  CJointNode untouched;
  // A null object or a null tag leaves the joint untouched.
  untouched.ReadFromObject(op, nullptr);
  untouched.ReadFromObject(nullptr, tag);
  EXPECT_EQ(untouched.values[0], 0.0f);
}

TEST_F(JointObjectTest, WritingSetsOnlyTheChannelsThatTakePart) {
  struct Case {
    Channels channels;
    Vector pos, rot, scale;
  };
  // Channel 4 is the second rotation component, so {4, -1} changes only rot.y. Channels 6 to 8
  // replace the whole scale.
  const Case cases[] = {
      {{}, Vector(1, 2, 3), Vector(0.1f, 0.2f, 0.3f), Vector(4, 5, 6)},
      {{{0, 9}, {2, 8}}, Vector(9, 2, 8), Vector(0.1f, 0.2f, 0.3f), Vector(4, 5, 6)},
      {{{4, -1}}, Vector(1, 2, 3), Vector(0.1f, -1, 0.3f), Vector(4, 5, 6)},
      {{{1, 7}, {5, 0.5f}, {6, 2}, {7, 2}, {8, 2}}, Vector(1, 7, 3), Vector(0.1f, 0.2f, 0.5f), Vector(2, 2, 2)},
  };
  for (const Case& c : cases) {
    BaseObject* op = Add("joint");
    op->SetPos(Vector(1, 2, 3));
    op->SetRot(Vector(0.1f, 0.2f, 0.3f));
    op->SetScale(Vector(4, 5, 6));
    CJointNode* joint = Joint("joint", c.channels);
    for (LONG i = 0; i < POSE_CHANNEL_COUNT; ++i)
      if (!joint->flags[i]) joint->values[i] = 100.0f;  // never applied
    joint->WriteToObject(op);
    // A null object is ignored, and the earlier write stays in place.
    joint->WriteToObject(nullptr);
    EXPECT_EQ(op->GetPos(), c.pos);
    EXPECT_EQ(op->GetRot(), c.rot);
    EXPECT_EQ(op->GetScale(), c.scale);
    DeleteObj(joint);
  }
}

}  // namespace
