/*
 * Tests for CNameList, which parses name text into an ordered list of entries that may be negated,
 * merges and removes such lists, and writes the entries back into the NamedStructureTags of an
 * object. Each test builds lists with ReadFromString or ReadFromObject and changes them with
 * MergeFrom, RemoveNames, RemoveAndDelete or Clear. It then checks each entry's written form
 * through Entries, or the tag texts through TagTexts. Console output is compared line by line
 * against resource strings loaded by id, so SetUp clears the captures and TearDown stops any
 * allocation failure a test has set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/memory_control.h"
#include "host/string_codec.h"
#include "organiser/BrimwickIds.h"
#include "organiser/NameList.h"
#include "scene_fixture.h"

namespace {

using Lines = std::vector<std::string>;
using Texts = std::vector<std::string>;

class NameListTest : public BrimwickSceneTest {
 protected:
  // The captures are cleared after the base SetUp, so ConsoleText in a test holds only lines that
  // the test itself caused.
  void SetUp() override {
    BrimwickSceneTest::SetUp();
    headless::ClearCaptures();
  }
  // A count of 0 lets every allocation succeed again, as addTo(0) in the dialog tests shows, so a
  // failure set by one test cannot reach the next.
  void TearDown() override { host::FailNthAllocation(0); }

  // The tag name matters for error reports: a tag that cannot be read is named on the console, as
  // AFaultyTagIsNamedAndTheOtherTagsAreStillRead checks with "bad".
  static BaseTag* Names(BaseObject* op, const std::string& utf8, const char* tagName = "names") {
    BaseTag* tag = headless::AddTag(op, ID_NAMEDSTRUCTURETAG);
    EXPECT_NE(tag, nullptr);
    tag->SetName(tagName);
    SetText(tag, utf8);
    return tag;
  }
  static void SetText(BaseTag* tag, const std::string& utf8) {
    // This is the same parameter that Text, TagTexts and the list reader read, so text set here is
    // what ReadFromObject parses.
    tag->GetDataInstance()->SetString(NAMEDSTRUCTURETAG_NAMES, host::FromUtf8(utf8));
  }
  static std::string Text(BaseTag* tag) {
    return headless::Utf8(tag->GetDataInstance()->GetString(NAMEDSTRUCTURETAG_NAMES));
  }

  // The name texts of op's NamedStructureTags, in tag order.
  static Texts TagTexts(BaseObject* op) {
    Texts texts;
    for (BaseTag* tag = op->GetFirstTag(); tag; tag = tag->GetNext())
      if (tag->GetType() == ID_NAMEDSTRUCTURETAG) texts.push_back(Text(tag));
    return texts;
  }

  // Each entry in its written form.
  static Texts Entries(const CNameList& list) {
    Texts entries;
    // ToString gives the written form of an entry: a bare name a comes out as "a" in quotes, and a
    // negated b comes out as !"b".
    for (CNameListNode* node = list.GetFirst(); node; node = node->GetNext())
      entries.push_back(headless::Utf8(node->ToString()));
    return entries;
  }

  // A console line is a resource string with an optional detail appended, for example Line(10023,
  // "&") is that resource's text followed by "&".
  static std::string Line(LONG id, const std::string& detail = "") { return headless::Utf8(GeLoadString(id)) + detail; }
};

// The bubble help is the tag's resource name, a newline, then the names text. Texts over 200
// characters are cut to 200 with "..." appended: 250 n's show as 200 n's plus "...", while exactly
// 200 show in full.
TEST_F(NameListTest, ANewTagHasNoNamesAndShowsThemInItsBubbleHelp) {
  BaseTag* tag = headless::AddTag(Add("object"), ID_NAMEDSTRUCTURETAG);
  ASSERT_NE(tag, nullptr);
  const GeData* names = tag->GetDataInstance()->GetDataPointer(NAMEDSTRUCTURETAG_NAMES);
  ASSERT_NE(names, nullptr);
  EXPECT_EQ(names->GetType(), DA_STRING);
  const std::string name = Line(IDS_NAMEDSTRUCTURETAG);
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(headless::Utf8(headless::BubbleHelp(tag)), name + "\n");
  SetText(tag, std::string(250, 'n'));
  EXPECT_EQ(headless::Utf8(headless::BubbleHelp(tag)), name + "\n" + std::string(200, 'n') + "...");
  SetText(tag, std::string(200, 'n'));
  EXPECT_EQ(headless::Utf8(headless::BubbleHelp(tag)), name + "\n" + std::string(200, 'n'));
}

TEST_F(NameListTest, TheNamesAreAStringParameterOfTheDescription) {
  BaseTag* tag = headless::AddTag(Add("object"), ID_NAMEDSTRUCTURETAG);
  Description description;
  LONG flags = 0;
  // The names must be a described parameter with a non-empty DESC_NAME, not only a value stored in
  // the container.
  ASSERT_TRUE(tag->GetNodeData()->GetDDescription(tag, &description, flags));
  const BaseContainer* names = description.GetParameter(DescID(DescLevel(NAMEDSTRUCTURETAG_NAMES)));
  ASSERT_NE(names, nullptr);
  EXPECT_FALSE(names->GetString(DESC_NAME).GetLength() == 0);
}

TEST_F(NameListTest, NamesReadFromTextGoIntoANewTagInTheirWrittenForm) {
  CNameList list;
  // Bare and quoted names read alike and are written quoted. The "!" is kept as a flag on the
  // entry, not as part of the name.
  EXPECT_TRUE(list.ReadFromString("a \"c d\" !\"b\"", FALSE, nullptr));
  EXPECT_EQ(Entries(list), (Texts{"\"a\"", "\"c d\"", "!\"b\""}));
  EXPECT_TRUE(list.GetFirst()->GetNext()->GetNext()->negated);
  BaseObject* op = Add("object");
  // The object has no tags, so the write makes one tag holding all entries separated by spaces.
  EXPECT_TRUE(list.WriteToObject(op, TRUE));
  EXPECT_EQ(TagTexts(op), (Texts{"\"a\" \"c d\" !\"b\""}));

  CNameList again;
  EXPECT_TRUE(again.ReadFromObject(op, FALSE));
  EXPECT_EQ(Entries(again), Entries(list)) << "what the writer writes reads back the same";
  // Entries read from an object remember the tag they came from. Later writes and merges rely on
  // this to keep names in their own tags.
  EXPECT_EQ(again.GetFirst()->originTag, op->GetFirstTag());
}

TEST_F(NameListTest, MergingCollapsesANameIntoItsFirstEntry) {
  CNameList merged;
  // With merging on, a later mention of a name sets the flag of its first entry instead of adding
  // a second entry: "a b !a" gives !"a" and "b".
  EXPECT_TRUE(merged.ReadFromString("a b !a", TRUE, nullptr));
  EXPECT_EQ(Entries(merged), (Texts{"!\"a\"", "\"b\""}));
  CNameList plain;
  EXPECT_TRUE(plain.ReadFromString("a b !a", FALSE, nullptr));
  EXPECT_EQ(Entries(plain), (Texts{"\"a\"", "\"b\"", "!\"a\""}));
  // Merging "!b" into the unmerged list negates b where it stands and leaves the trailing !"a"
  // alone.
  EXPECT_TRUE(plain.ReadFromString("!b", TRUE, nullptr));
  EXPECT_EQ(Entries(plain), (Texts{"\"a\"", "!\"b\"", "!\"a\""}));
}

// Merging looks names up in an index; the list must come out as a search
// from the front leaves it: the front one of equal entries takes the "!",
// new names go to the end in the order of their first mention, with the tag
// they came from, across all the tags of an object.
TEST_F(NameListTest, AMergeChangesTheFrontEntryOfANameAndAppendsNewNamesInOrder) {
  CNameList list;
  list.ReadFromString("a b a", FALSE, nullptr);
  // Trace: !a negates the front a, c is appended, !b negates b, the second c and then !c both land
  // on the appended c, which ends negated, and d is appended. The back "a" is never touched.
  EXPECT_TRUE(list.ReadFromString("!a c !b c !c d", TRUE, nullptr));
  EXPECT_EQ(Entries(list), (Texts{"!\"a\"", "!\"b\"", "\"a\"", "!\"c\"", "\"d\""}));
  CNameList other;
  other.ReadFromString("a !d e a !e", FALSE, nullptr);
  // The merge sets the flag to that of the new mention rather than toggling it: "a" clears the
  // front a, !d negates d, e is appended and then negated by !e.
  EXPECT_TRUE(list.MergeFrom(&other));
  EXPECT_EQ(Entries(list), (Texts{"\"a\"", "!\"b\"", "\"a\"", "!\"c\"", "!\"d\"", "!\"e\""}));

  BaseObject* op = Add("object");
  BaseTag* first = Names(op, "x y !x");
  BaseTag* second = Names(op, "z !y x w");
  CNameList read;
  // The merge runs across tags: x and y come from the first tag, !y and x from the second change
  // those entries in place, and z and w are appended. This gives the origins listed next.
  ASSERT_TRUE(read.ReadFromObject(op, TRUE));
  EXPECT_EQ(Entries(read), (Texts{"\"x\"", "!\"y\"", "\"z\"", "\"w\""}));
  const std::vector<BaseTag*> origins = {first, first, second, second};
  size_t i = 0;
  for (const CNameListNode* node : read) EXPECT_EQ(node->originTag, origins[i++]);
}

// Removing looks names up through an index too: each name of the other list
// takes the front remaining entry of that name, when their "!" agree.
TEST_F(NameListTest, RemovingTakesTheFrontRemainingEntryOfEachNameWhenTheFlagsAgree) {
  struct Case {
    const char* list;
    const char* removed;
    Texts left;
  };
  // Trace of the first case: a removes the first a. !a meets the front remaining a, which is
  // plain, so nothing goes, and the later !a is not searched for. The next a removes the second a,
  // c is absent, and !b disagrees with b.
  const Case cases[] = {
      {"a a !a b", "a !a a c !b", {"!\"a\"", "\"b\""}},
      {"!a a", "a !a", {"\"a\""}},
      {"a b c", "c b a a", {}},
      {"a b", "!a !b", {"\"a\"", "\"b\""}},
  };
  for (const Case& c : cases) {
    CNameList list, removed;
    list.ReadFromString(c.list, FALSE, nullptr);
    removed.ReadFromString(c.removed, FALSE, nullptr);
    list.RemoveNames(&removed);
    EXPECT_EQ(Entries(list), c.left) << c.list << " less " << c.removed;
  }
  CNameList same;
  same.ReadFromString("a !a a b", FALSE, nullptr);
  // A list removed from itself loses every entry, including duplicates and entries of both flags.
  same.RemoveNames(&same);
  EXPECT_TRUE(same.IsEmpty());
}

TEST_F(NameListTest, NamesStayInTheirTagsAndNewOnesGoFirstOrIntoANewLastTag) {
  for (Bool useFirstTag : {TRUE, FALSE}) {
    BaseObject* op = Add("object");
    Names(op, "a !b");
    // The commentary tag between the two name tags must survive the write. TagTexts skips it, and
    // the useFirstTag=FALSE branch checks that the new tag still lands after it.
    headless::AddTag(op, ID_COMMENTARYTAG);
    Names(op, "\"c d\"");
    CNameList list;
    ASSERT_TRUE(list.ReadFromObject(op, TRUE));
    ASSERT_TRUE(list.ReadFromString("e", TRUE, nullptr));
    // With TRUE the new name joins the first NamedStructureTag. With FALSE it goes into a new tag,
    // and the old tags keep their texts rewritten in the written form.
    EXPECT_TRUE(list.WriteToObject(op, useFirstTag));
    if (useFirstTag) {
      EXPECT_EQ(TagTexts(op), (Texts{"\"a\" !\"b\" \"e\"", "\"c d\""}));
    } else {
      EXPECT_EQ(TagTexts(op), (Texts{"\"a\" !\"b\"", "\"c d\"", "\"e\""}));
      BaseTag* last = op->GetFirstTag();
      while (last->GetNext()) last = last->GetNext();
      EXPECT_EQ(Text(last), "\"e\"") << "the new tag is placed last";
    }
  }
}

TEST_F(NameListTest, TagsLeftWithoutNamesAreDeleted) {
  BaseObject* op = Add("object");
  Names(op, "a");
  Names(op, "b c");
  Names(op, "d");
  CNameList list;
  ASSERT_TRUE(list.ReadFromObject(op, TRUE));
  CNameList removed;
  removed.ReadFromString("b c", FALSE, nullptr);
  list.RemoveNames(&removed);
  // The middle tag lost both its names, so the write deletes it rather than leaving it empty.
  EXPECT_TRUE(list.WriteToObject(op, TRUE));
  EXPECT_EQ(TagTexts(op), (Texts{"\"a\"", "\"d\""}));

  list.Clear();
  EXPECT_TRUE(list.WriteToObject(op, TRUE));
  EXPECT_TRUE(TagTexts(op).empty());
  EXPECT_EQ(op->GetFirstTag(), nullptr);
  // Writing to a null object is accepted and reports success.
  EXPECT_TRUE(list.WriteToObject(nullptr, TRUE));
}

TEST_F(NameListTest, AStrayOperatorIsReportedAndTheNamesAroundItAreKept) {
  CNameList list;
  // An operator outside a name makes the read fail and print two lines, but the names on either
  // side are still read.
  EXPECT_FALSE(list.ReadFromString("a & b", FALSE, nullptr));
  EXPECT_EQ(Entries(list), (Texts{"\"a\"", "\"b\""}));
  EXPECT_EQ(headless::ConsoleText(), (Lines{Line(10031), Line(10023, "&")}));
}

TEST_F(NameListTest, EveryReadingErrorHasItsLines) {
  struct Case {
    const char* text;
    Lines lines;
  };
  // Each text must fail to read and print exactly these two lines, the second with the offending
  // character as detail where there is one.
  const Case cases[] = {
      {"!!a", {Line(10031), Line(10022)}},     {"a 12", {Line(10031), Line(10024, "12")}},
      {"_a", {Line(10031), Line(10016, "_")}}, {"a ~", {Line(10015), Line(10017, "~")}},
      {"a \x03", {Line(10015), Line(10018)}},  {"$", {Line(10031), Line(10019)}},
      {"@ a", {Line(10031), Line(10020)}},     {"a \"b", {Line(10015), Line(10021)}},
  };
  for (const Case& c : cases) {
    headless::ClearCaptures();
    CNameList list;
    EXPECT_FALSE(list.ReadFromString(host::FromUtf8(c.text), FALSE, nullptr)) << c.text;
    EXPECT_EQ(headless::ConsoleText(), c.lines) << c.text;
  }
  CNameList list;
  // Commas and semicolons between names are accepted without error, and a "!" at the end is
  // dropped without error.
  EXPECT_TRUE(list.ReadFromString("a, b; c !", FALSE, nullptr));
  EXPECT_EQ(Entries(list), (Texts{"\"a\"", "\"b\"", "\"c\""})) << "a \"!\" at the end is dropped";
}

TEST_F(NameListTest, AFaultyTagIsNamedAndTheOtherTagsAreStillRead) {
  // Arm is added under Root, which is why the object path in the report reads "Root:Arm".
  BaseObject* op = Add("Arm", Add("Root"));
  Names(op, "a ~", "bad");
  Names(op, "b", "good");
  CNameList list;
  // The faulty tag makes ReadFromObject return FALSE, but its readable name a and the good tag's b
  // are still in the list.
  EXPECT_FALSE(list.ReadFromObject(op, TRUE));
  EXPECT_EQ(Entries(list), (Texts{"\"a\"", "\"b\""}));
  EXPECT_EQ(headless::ConsoleText(),
            (Lines{Line(10015), Line(10017, "~"), Line(10029, "bad"), Line(10030, "Root:Arm")}));
  // An object without tags and a null tag both read as success with nothing added.
  EXPECT_TRUE(list.ReadFromObject(Add("untagged"), TRUE));
  EXPECT_TRUE(list.ReadFromTag(nullptr, TRUE));
}

TEST_F(NameListTest, MergeAndRemoveCompareNamesAndTheirFlags) {
  BaseObject* op = Add("object");
  BaseTag* tag = Names(op, "a b");
  CNameList list;
  ASSERT_TRUE(list.ReadFromObject(op, TRUE));
  CNameList other;
  other.ReadFromString("!a c", FALSE, nullptr);
  EXPECT_TRUE(list.MergeFrom(&other));
  EXPECT_EQ(Entries(list), (Texts{"!\"a\"", "\"b\"", "\"c\""}));
  // Entries merged in from another list keep the originTag of the existing entry. An appended new
  // name has no origin tag, so the write decides where it goes.
  EXPECT_EQ(list.GetFirst()->originTag, tag);
  EXPECT_EQ(list.GetFirst()->GetNext()->GetNext()->originTag, nullptr);

  CNameList removed;
  removed.ReadFromString("a !b c", FALSE, nullptr);
  // Removal compares flags, so !a does not remove the negated entry's plain counterpart and !b
  // does not remove b; only c matches.
  list.RemoveNames(&removed);
  EXPECT_EQ(Entries(list), (Texts{"!\"a\"", "\"b\""})) << "only c has the same flag";
  // A null list is a no-op for both MergeFrom and RemoveNames.
  EXPECT_TRUE(list.MergeFrom(nullptr));
  list.RemoveNames(nullptr);
  list.RemoveNames(&list);
  EXPECT_TRUE(list.IsEmpty());
}

TEST_F(NameListTest, AMergeWithoutMemoryGoesOnWithTheNextName) {
  CNameList list, other;
  other.ReadFromString("a b c", FALSE, nullptr);
  // With the third allocation failing, the merge prints two lines and returns FALSE, yet it goes
  // on: a and c are in the list and only b is lost.
  host::FailNthAllocation(3);  // a, the index of the names, then b
  EXPECT_FALSE(list.MergeFrom(&other));
  EXPECT_EQ(Entries(list), (Texts{"\"a\"", "\"c\""}));
  EXPECT_EQ(headless::ConsoleText(), (Lines{Line(10032), Line(10010)}));
}

TEST_F(NameListTest, FindEntryTakesTheNameWithOrWithoutQuotes) {
  CNameList list;
  list.ReadFromString("a !b", FALSE, nullptr);
  struct Case {
    const char* name;
    LONG state;
  };
  // FindEntry reports 1 for a plain entry, 2 for a negated one, and 0 with a null entry when the
  // name is absent. A lone quote character finds nothing.
  for (const Case& c : {Case{"b", 2}, Case{"\"b\"", 2}, Case{"a", 1}, Case{"\"a\"", 1}, Case{"c", 0}, Case{"\"", 0}}) {
    LONG state = -1;
    CNameListNode* entry = list.FindEntry(c.name, &state);
    EXPECT_EQ(state, c.state) << c.name;
    EXPECT_EQ(entry == nullptr, c.state == 0) << c.name;
  }
}

TEST_F(NameListTest, AFailedWriteLeavesTheObjectAsItWas) {
  BaseObject* op = Add("object");
  Names(op, "a b");
  CNameList list;
  ASSERT_TRUE(list.ReadFromObject(op, TRUE));
  list.RemoveAndDelete(list.GetFirst());
  list.ReadFromString("c", TRUE, nullptr);
  // The first allocation of the write fails, so the tag keeps its original unquoted text "a b".
  // Nothing is partly written.
  host::FailNthAllocation(1);
  EXPECT_FALSE(list.WriteToObject(op, FALSE));
  EXPECT_EQ(TagTexts(op), (Texts{"a b"}));
  EXPECT_EQ(headless::ConsoleText(), (Lines{Line(10033), Line(10010)}));
  // The retry with the same list succeeds: b stays in the original tag and c goes into a new tag,
  // because useFirstTag is FALSE.
  EXPECT_TRUE(list.WriteToObject(op, FALSE));
  EXPECT_EQ(TagTexts(op), (Texts{"\"b\"", "\"c\""}));
}

TEST_F(NameListTest, CopiesOfANameListKeepTheirFlagsAndTags) {
  BaseObject* op = Add("object");
  BaseTag* tag = Names(op, "!a");
  CNameList list;
  ASSERT_TRUE(list.ReadFromObject(op, TRUE));
  CNameList copy;
  // A copy keeps both the negation and the origin tag of each entry.
  list.CopyTo(&copy, FALSE);
  ASSERT_EQ(Entries(copy), (Texts{"!\"a\""}));
  EXPECT_EQ(copy.GetFirst()->originTag, tag);
}

}  // namespace
