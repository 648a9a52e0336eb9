/*
 * Tests how layers are kept in a BaseContainer: each CLayerNode is written as a "+" or "-" flag,
 * its name, a unit separator and its expression, and the strings sit from
 * LAYERSTORAGETAG_FIRST_ENTRY on, with their number under LAYERSTORAGETAG_COUNT.
 * CLayerList::WriteToContainer and ReadFromContainer move whole lists through that format, and
 * faults go to the console as single lines that the tests compare word for word. The fixture
 * clears captured console text before each test. After each test it disarms injected allocation
 * failures and frees the process-wide list, so no test sees another's state. Further tests cover
 * GetLayerList, FindLayerByExpression, copying to the clipboard and the text forms.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/memory_control.h"
#include "host/string_codec.h"
#include "organiser/BrimwickIds.h"
#include "organiser/LayerList.h"
#include "scene_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// The unit separator that ends the name part of a stored entry.
const std::string kUS = "\x1F";
// Exact console lines the reader prints, so a change to their wording must be made here too.
const std::string kWrongCharacter =
    "[CLayerNode::ReadFromContainerString()] String starts with wrong character; cannot be evaluated!";
const std::string kNoSeparator = "[CLayerNode::ReadFromContainerString()] Unit Separator 0x001F not found (name part)!";
const std::string kNoMemory = "[CLayerList::ReadFromContainer()] Could not allocate new layer entry!";

class LayerListTest : public BrimwickSceneTest {
 protected:
  // Clears the captures so ConsoleText holds only the lines printed by this test.
  void SetUp() override {
    BrimwickSceneTest::SetUp();
    headless::ClearCaptures();
  }
  // FailNthAllocation(0) disarms any failure a test armed, and FreeLayerList drops the
  // process-wide list, so the next test's first GetLayerList must allocate again.
  void TearDown() override {
    host::FailNthAllocation(0);
    FreeLayerList();
  }

  // Makes a free-standing node with NewObj; the caller must either hand it to a list or DeleteObj
  // it.
  static CLayerNode* Layer(const std::string& name, const std::string& expression, LONG simple) {
    CLayerNode* layer = NewObj<CLayerNode>();
    layer->name = host::FromUtf8(name);
    layer->expression = host::FromUtf8(expression);
    layer->simple = simple;
    return layer;
  }
  // The list takes the node; it is returned so a test can still set selected or displayId on it.
  static CLayerNode* Append(CLayerList& list, const std::string& name, const std::string& expression, LONG simple) {
    CLayerNode* layer = Layer(name, expression, simple);
    list.layers.Append(layer);
    return layer;
  }
  static CLayerNode* First(const CLayerList& list) { return list.layers.GetFirst(); }

  // Each layer as flag, name and expression, "|" between them.
  static std::vector<std::string> Layers(const MiniListOf<CLayerNode>& layers) {
    std::vector<std::string> texts;
    for (const CLayerNode* layer : layers)
      texts.push_back(std::string(layer->simple ? "+" : "-") + headless::Utf8(layer->name) + "|" +
                      headless::Utf8(layer->expression));
    return texts;
  }
  // Container IDs in index order, so a comparison fixes both which entries exist and where each
  // sits.
  static std::vector<LONG> Ids(const BaseContainer& data) {
    std::vector<LONG> ids;
    for (LONG i = 0; i < data.GetEntryCount(); ++i) ids.push_back(data.GetIndexId(i));
    return ids;
  }
  // The i-th stored layer string, as UTF-8.
  static std::string Entry(const BaseContainer& data, LONG i) {
    return headless::Utf8(data.GetString(LAYERSTORAGETAG_FIRST_ENTRY + i));
  }
};

TEST_F(LayerListTest, AnEntryIsTheFlagTheNameTheSeparatorAndTheExpression) {
  struct Case {
    std::string name, expression;
    LONG simple;
    std::string written;
  };
  // The empty case writes only "-" and the separator; a separator inside an expression is kept
  // because only the first one splits the entry; non-ASCII text must survive the UTF-8 round trip.
  const Case cases[] = {
      {"Arm", "\"Arm\"", TRUE, "+Arm" + kUS + "\"Arm\""},
      {"Limbs", "arm | leg & !left", FALSE, "-Limbs" + kUS + "arm | leg & !left"},
      {"", "", FALSE, "-" + kUS},
      {"Odd", "a" + kUS + "b", FALSE, "-Odd" + kUS + "a" + kUS + "b"},
      {"Grüße", "\"Grüße\"", TRUE, "+Grüße" + kUS + "\"Grüße\""},
  };
  for (const Case& c : cases) {
    CLayerNode* layer = Layer(c.name, c.expression, c.simple);
    const String written = layer->ToContainerString();
    EXPECT_EQ(headless::Utf8(written), c.written) << c.name;
    // Reads into a fresh stack node so nothing from the written layer can leak into the result.
    CLayerNode read;
    read.ReadFromContainerString(written);
    EXPECT_EQ(headless::Utf8(read.name), c.name);
    EXPECT_EQ(headless::Utf8(read.expression), c.expression);
    EXPECT_EQ(read.simple, c.simple) << c.name;
    DeleteObj(layer);
  }
  EXPECT_TRUE(headless::ConsoleText().empty());
}

// A separator in a name would end it early and push its rest into the
// expression; it is written as a blank instead.
TEST_F(LayerListTest, ASeparatorInANameIsWrittenAsABlankSoTheExpressionSurvives) {
  CLayerList list;
  CLayerNode* layer = Append(list, "a" + kUS + "b", "\"a" + kUS + "b\"", TRUE);
  // Only the written text gets the blank, so reading back gives the name "a b" while the
  // expression keeps its separator.
  EXPECT_EQ(headless::Utf8(layer->ToContainerString()), "+a b" + kUS + "\"a" + kUS + "b\"");
  EXPECT_EQ(headless::Utf8(layer->name), "a" + kUS + "b") << "the layer itself keeps its name";
  BaseContainer data;
  list.WriteToContainer(data);
  CLayerList read;
  read.ReadFromContainer(data);
  EXPECT_EQ(Layers(read.layers), (std::vector<std::string>{"+a b|\"a" + kUS + "b\""}));
}

TEST_F(LayerListTest, MalformedEntriesPrintWhatIsWrongAndKeepTheFlagTheyGave) {
  struct Case {
    std::string entry;
    LONG simple;
    std::string line;
  };
  // The first character must be "+" or "-". "+ABC" still sets the flag to TRUE but yields no name
  // or expression, and a bare "-" plus separator is a valid empty layer that prints nothing.
  const Case cases[] = {
      {"-" + kUS, FALSE, ""},
      {"+ABC", TRUE, kNoSeparator},
      {"", FALSE, kWrongCharacter},
      {"*Arm" + kUS + "a", FALSE, kWrongCharacter},
      {kUS + "+", FALSE, kWrongCharacter},
  };
  for (const Case& c : cases) {
    headless::ClearCaptures();
    // A new node per case, so the empty name and expression seen after a failure come from the
    // node's defaults.
    CLayerNode layer;
    layer.ReadFromContainerString(host::FromUtf8(c.entry));
    EXPECT_EQ(layer.simple, c.simple) << c.entry;
    EXPECT_TRUE(layer.name == String()) << c.entry;
    EXPECT_TRUE(layer.expression == String()) << c.entry;
    EXPECT_EQ(headless::ConsoleText(), c.line.empty() ? Lines{} : Lines{c.line}) << c.entry;
  }
}

TEST_F(LayerListTest, AMalformedEntryLeavesWhatTheNodeHad) {
  CLayerNode layer;
  layer.name = "kept";
  layer.expression = "kept";
  layer.simple = TRUE;
  // "?" is not a flag character, so reading stops before anything is changed.
  layer.ReadFromContainerString("?x" + String(kUS.c_str()) + "y");
  EXPECT_TRUE(layer.name == String("kept"));
  EXPECT_TRUE(layer.simple);
  layer.ReadFromContainerString("-no separator");
  EXPECT_FALSE(layer.simple) << "the flag is read before the separator is looked for";
  EXPECT_TRUE(layer.expression == String("kept"));
}

// Writing drops every entry but the description, including stale layer strings and the unrelated
// ID 4711.
TEST_F(LayerListTest, WritingReplacesTheContainerButKeepsTheDescriptionText) {
  BaseContainer data;
  data.SetString(LAYERSTORAGETAG_DESCRIPTION, "the user's note");
  data.SetLong(LAYERSTORAGETAG_COUNT, 3);
  for (LONG i = 0; i < 3; ++i) data.SetString(LAYERSTORAGETAG_FIRST_ENTRY + i, "+old" + String(kUS.c_str()));
  data.SetLong(4711, 1);

  CLayerList list;
  Append(list, "Arm", "\"Arm\"", TRUE);
  list.WriteToContainer(data);
  EXPECT_EQ(Ids(data),
            (std::vector<LONG>{LAYERSTORAGETAG_DESCRIPTION, LAYERSTORAGETAG_FIRST_ENTRY, LAYERSTORAGETAG_COUNT}));
  EXPECT_EQ(headless::Utf8(data.GetString(LAYERSTORAGETAG_DESCRIPTION)), "the user's note");
  EXPECT_EQ(data.GetLong(LAYERSTORAGETAG_COUNT, -1), 1);
  EXPECT_EQ(Entry(data, 0), "+Arm" + kUS + "\"Arm\"");

  // An empty list still writes a count, 0, and leaves no layer entry behind.
  list.layers.Clear();
  list.WriteToContainer(data);
  EXPECT_EQ(Ids(data), (std::vector<LONG>{LAYERSTORAGETAG_DESCRIPTION, LAYERSTORAGETAG_COUNT}));
  EXPECT_EQ(data.GetLong(LAYERSTORAGETAG_COUNT, -1), 0);

  // Without a description in the container, the count is the only entry written.
  BaseContainer bare;
  bare.SetLong(4711, 1);
  list.WriteToContainer(bare);
  EXPECT_EQ(Ids(bare), (std::vector<LONG>{LAYERSTORAGETAG_COUNT})) << "no description text is made up";
}

TEST_F(LayerListTest, TheLayersReadBackInOrderWithoutSelectionOrDisplayId) {
  CLayerList list;
  Append(list, "Arm", "\"Arm\"", TRUE)->selected = TRUE;
  Append(list, "Both", "arm & leg", FALSE)->displayId = 7;
  Append(list, "Leg", "\"Leg\"", TRUE);
  BaseContainer data;
  list.WriteToContainer(data);

  // Reading replaces the layers already in the list ("stale" is gone) but leaves the clipboard
  // alone.
  CLayerList read;
  Append(read, "stale", "x", FALSE);
  read.clipboard.Append(Layer("clip", "c", TRUE));
  read.ReadFromContainer(data);
  EXPECT_EQ(Layers(read.layers), (std::vector<std::string>{"+Arm|\"Arm\"", "-Both|arm & leg", "+Leg|\"Leg\""}));
  // Neither the selection nor the display ID is part of the stored string, so both come back as
  // zero.
  for (CLayerNode* layer = First(read); layer; layer = layer->GetNext()) {
    EXPECT_FALSE(layer->selected);
    EXPECT_EQ(layer->displayId, 0);
  }
  EXPECT_EQ(Layers(read.clipboard), (std::vector<std::string>{"+clip|c"}));
  EXPECT_TRUE(headless::ConsoleText().empty());
}

TEST_F(LayerListTest, TheStoredCountDecidesHowManyLayersAreRead) {
  struct Case {
    const char* what;
    bool setCount;
    LONG count;
    size_t layers;
    size_t lines;
  };
  // A missing, zero or negative count reads nothing, yet still empties the list. With count 2 and
  // one stored string, the container has two entries, so the count is not capped; the absent
  // second entry reads as an empty string, which prints kWrongCharacter and adds an empty "-|"
  // layer.
  const Case cases[] = {
      {"missing count", false, 0, 0, 0},   {"zero", true, 0, 0, 0},
      {"negative", true, -5, 0, 0},        {"one", true, 1, 1, 0},
      {"more than stored", true, 2, 2, 1},
  };
  for (const Case& c : cases) {
    headless::ClearCaptures();
    BaseContainer data;
    if (c.setCount) data.SetLong(LAYERSTORAGETAG_COUNT, c.count);
    data.SetString(LAYERSTORAGETAG_FIRST_ENTRY, "+Arm" + String(kUS.c_str()) + "\"Arm\"");
    CLayerList list;
    Append(list, "stale", "x", FALSE);
    list.ReadFromContainer(data);
    EXPECT_EQ(static_cast<size_t>(list.layers.GetCount()), c.layers) << c.what;
    EXPECT_EQ(headless::ConsoleText(), Lines(c.lines, kWrongCharacter)) << c.what;
    // Only the first c.layers strings are expected, so the cases share one list.
    const std::vector<std::string> expected = {"+Arm|\"Arm\"", "-|"};
    EXPECT_EQ(Layers(list.layers), std::vector<std::string>(expected.begin(), expected.begin() + c.layers)) << c.what;
  }
}

// A number where a string is expected reads as an empty string: one kWrongCharacter line and a
// layer with default fields.
TEST_F(LayerListTest, AnEntryThatIsNotATextReadsAsAnEmptyOne) {
  BaseContainer data;
  data.SetLong(LAYERSTORAGETAG_COUNT, 1);
  data.SetLong(LAYERSTORAGETAG_FIRST_ENTRY, 43);
  CLayerList list;
  list.ReadFromContainer(data);
  EXPECT_EQ(Layers(list.layers), (std::vector<std::string>{"-|"}));
  EXPECT_EQ(headless::ConsoleText(), (Lines{kWrongCharacter}));
}

// A damaged count must not make the reader allocate without bound: the
// container's three entries (the count and two layers) are all it reads.
TEST_F(LayerListTest, AHugeCountReadsOnlyAsManyEntriesAsTheContainerHolds) {
  BaseContainer data;
  data.SetLong(LAYERSTORAGETAG_COUNT, 0x7FFFFFFF);
  for (LONG i = 0; i < 2; ++i) data.SetString(LAYERSTORAGETAG_FIRST_ENTRY + i, "-L" + String(kUS.c_str()) + "e");
  CLayerList list;
  list.ReadFromContainer(data);
  // The count is capped at 3, so entries FIRST_ENTRY, +1 and +2 are read; the third is absent and
  // gives the empty "-|" layer and the kWrongCharacter line.
  EXPECT_EQ(Layers(list.layers), (std::vector<std::string>{"-L|e", "-L|e", "-|"}));
  EXPECT_EQ(headless::ConsoleText(),
            (Lines{"[CLayerList::ReadFromContainer()] Entry count 2147483647 exceeds the 3 entries of the "
                   "container; only those are read!",
                   kWrongCharacter}));
}

// A count above 100000 must survive a save and reload, and the last name shows that the order was
// kept.
TEST_F(LayerListTest, MoreThanAHundredThousandLayersComeBackFromTheSceneFile) {
  constexpr LONG kLayers = 100005;
  CLayerList list;
  for (LONG i = 0; i < kLayers; ++i) Append(list, "L" + std::to_string(i), "e", TRUE);
  BaseTag* tag = headless::AddTag(Add("store"), ID_LAYERSTORAGETAG);
  ASSERT_NE(tag, nullptr);
  list.WriteToContainer(*tag->GetDataInstance());
  std::string error;
  BaseDocument* loaded = headless::SaveAndReload(doc_, &error);
  ASSERT_NE(loaded, nullptr) << error;
  CLayerList read;
  read.ReadFromContainer(*loaded->GetFirstObject()->GetFirstTag()->GetDataInstance());
  ASSERT_EQ(read.layers.GetCount(), kLayers);
  EXPECT_EQ(headless::Utf8(read.layers.GetNth(kLayers - 1)->name), "L" + std::to_string(kLayers - 1));
  EXPECT_TRUE(headless::ConsoleText().empty());
}

TEST_F(LayerListTest, AnEntryWithoutMemoryIsSkippedAndTheOthersAreRead) {
  BaseContainer data;
  CLayerList list;
  Append(list, "A", "a", TRUE);
  Append(list, "B", "b", TRUE);
  Append(list, "C", "c", TRUE);
  list.WriteToContainer(data);
  // The second allocation during the read fails; the expected result shows it was B's node, so B
  // is dropped with one kNoMemory line and C is still read.
  host::FailNthAllocation(2);
  list.ReadFromContainer(data);
  EXPECT_EQ(Layers(list.layers), (std::vector<std::string>{"+A|a", "+C|c"}));
  EXPECT_EQ(headless::ConsoleText(), (Lines{kNoMemory}));
}

TEST_F(LayerListTest, TheProcessWideListIsMadeOnceAndAgainAfterAFailure) {
  // The first allocation fails, so GetLayerList returns null without printing; the next call must
  // try again and succeed.
  host::FailNthAllocation(1);
  EXPECT_EQ(GetLayerList(), nullptr);
  EXPECT_TRUE(headless::ConsoleText().empty());
  CLayerList* list = GetLayerList();
  ASSERT_NE(list, nullptr);
  // Later calls hand back the same list instead of making a new one.
  EXPECT_EQ(GetLayerList(), list);
  Append(*list, "A", "a", TRUE);
  list->clipboard.Append(Layer("B", "b", TRUE));
  const int64_t live = host::LiveAllocations();
  FreeLayerList();
  // Three allocations are freed: the list, its one layer and its one clipboard node.
  EXPECT_EQ(host::LiveAllocations(), live - 3) << "the list with its layers and clipboard";
  // A second FreeLayerList with no list left must be accepted.
  FreeLayerList();
}

TEST_F(LayerListTest, FindLayerByExpressionGivesTheFrontMatchOfTheRightKind) {
  CLayerList list;
  CLayerNode* complex = Append(list, "complex", "\"Arm\"", FALSE);
  CLayerNode* simple = Append(list, "simple", "\"Arm\"", TRUE);
  Append(list, "again", "\"Arm\"", TRUE);
  // The first layer in list order whose expression matches exactly and whose flag equals the one
  // asked for is returned, so "complex" and "simple" are found even though "again" matches too.
  EXPECT_EQ(FindLayerByExpression(&list, "\"Arm\"", FALSE), complex);
  EXPECT_EQ(FindLayerByExpression(&list, "\"Arm\"", TRUE), simple);
  EXPECT_EQ(FindLayerByExpression(&list, "\"arm\"", FALSE), nullptr) << "case counts";
  EXPECT_EQ(FindLayerByExpression(&list, "Arm", FALSE), nullptr);
  // A null list gives null instead of a lookup.
  EXPECT_EQ(FindLayerByExpression(nullptr, "\"Arm\"", FALSE), nullptr);
}

TEST_F(LayerListTest, LayersCopyAsLayersAndArriveUnselected) {
  CLayerList list;
  CLayerNode* layer = Append(list, "Arm", "\"Arm\"", TRUE);
  layer->displayId = 3;
  layer->selected = TRUE;
  Append(list, "Leg", "\"Leg\"", TRUE);
  list.clipboard.Append(Layer("old", "o", FALSE));
  // Only selected layers are copied, and the clipboard's earlier content ("old") is replaced.
  list.layers.CopySelectedTo(&list.clipboard, FALSE);
  EXPECT_EQ(Layers(list.clipboard), (std::vector<std::string>{"+Arm|\"Arm\""}));
  CLayerNode* copy = list.clipboard.GetFirst();
  // The copy is a new node that keeps the display ID but comes back unselected.
  EXPECT_NE(copy, layer);
  EXPECT_EQ(copy->displayId, 3);
  EXPECT_FALSE(copy->selected);
}

TEST_F(LayerListTest, TheTextFormsShowExpressionAndFlag) {
  CLayerNode* layer = Layer("Arm", "\"Arm\"", TRUE);
  layer->displayId = 2;
  EXPECT_EQ(headless::Utf8(layer->ToString()),
            "CLayerNode: (CMiniListNode: (Name: Arm, DisplayID: 2), Expression: \"Arm\", Simple: yes)");
  layer->simple = FALSE;
  // Dump(1) starts with one space and indents each nested part by two more.
  layer->Dump(1);
  EXPECT_EQ(headless::ConsoleText(), (Lines{" CLayerNode: ", "   CMiniListNode: ", "     Name: Arm",
                                            "     DisplayID: 2", "   Expression: \"Arm\"", "   Simple:no"}));
  DeleteObj(layer);
}

}  // namespace
