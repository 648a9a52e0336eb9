/*
 * Checks the name-structure appliers for protection, selection and visibility, and the layer
 * generator, on a headless scene. Each applier is built from an expression parsed into a
 * name-matching tree. The fixture registers a protection tag type and builds objects whose
 * NamedStructureTag holds a name list. It keeps every parsed tree until tear-down. Each case runs
 * an applier over a branch with ApplyToBranch, where null reaches every object, or over one object
 * with Apply, then checks tags, bits, editor and render modes, undo entries or the global layer
 * list. Tear-down turns allocation failure off and frees the layer list, so no case sees another's
 * state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Parser.h"
#include "host/memory_control.h"
#include "host/registry.h"
#include "host/string_codec.h"
#include "host/undo.h"
#include "organiser/BrimwickIds.h"
#include "organiser/LayerList.h"
#include "organiser/VandrelNSAppliers.h"
#include "scene_fixture.h"

namespace {

using Texts = std::vector<std::string>;

// The headless host makes only plug-in tags; the host's protection tag is
// stood in for by a plain tag of its type.
NodeData* AllocProtectionTag() { return NewObj<TagData>(); }

class NSAppliersTest : public BrimwickSceneTest {
 protected:
  void SetUp() override {
    BrimwickSceneTest::SetUp();
    // Registering the type lets MakeTag and AddTag with Tprotection yield a tag. Clearing the
    // captures means console and message box checks see only this case's output.
    host::Registry::Get().RegisterTag({Tprotection, "Protection", 0, AllocProtectionTag, "", "", 0, nullptr});
    headless::ClearCaptures();
  }
  void TearDown() override {
    // Zero turns allocation failure off, so a case that failed the n-th allocation does not carry
    // it into the next one.
    host::FailNthAllocation(0);
    // The fixture owns every tree that Expression made; the appliers only hold the pointers, so
    // the trees must outlive them.
    for (ParseNode* tree : trees_) DeleteObj(tree);
    // The layer list is global, and without this the layers of one case would show up in the next.
    FreeLayerList();
  }

  ParseNode* Expression(const std::string& utf8) {
    // Starts as a code outside the enumeration, so the check below also catches a parse that never
    // wrote its error.
    auto error = static_cast<ParseCode>(-1);
    // Take releases the tree from its owning wrapper, so the pointer stays good for the whole case
    // until tear-down frees it.
    ParseNode* tree = ParseExpression(host::FromUtf8(utf8), PARSENODE_CLASS_NSID, &error).Take();
    EXPECT_EQ(error, PARSE_OK) << utf8;
    trees_.push_back(tree);
    return tree;
  }

  // Both modes written, inherited names matching too, the blocking tags ignored.
  static NSVisibilityRequest Visibility(NSVisibilityMode mode) {
    NSVisibilityRequest request;
    request.mode = mode;
    request.editor = TRUE;
    request.render = TRUE;
    request.walk.ownOnly = FALSE;
    request.walk.respectBlocking = FALSE;
    return request;
  }

  // An object with one NamedStructureTag holding names (none for "").
  BaseObject* Named(const std::string& name, const std::string& names, BaseObject* parent = nullptr) {
    BaseObject* op = Add(name, parent);
    // An empty string adds no tag at all, so such an object can match only through its parents'
    // names.
    if (!names.empty()) AddNames(op, names);
    return op;
  }
  static void AddNames(BaseObject* op, const std::string& names) {
    BaseTag* tag = headless::AddTag(op, ID_NAMEDSTRUCTURETAG);
    // An ASSERT here returns only from this helper. The case goes on, marked failed, with an
    // object that has no names.
    ASSERT_NE(tag, nullptr);
    tag->GetDataInstance()->SetString(NAMEDSTRUCTURETAG_NAMES, host::FromUtf8(names));
  }

  static LONG CountTags(BaseObject* op, LONG type) {
    LONG count = 0;
    // The bool adds 0 or 1, so this counts every tag of the type, duplicates included.
    for (BaseTag* tag = op->GetFirstTag(); tag; tag = tag->GetNext()) count += tag->GetType() == type;
    return count;
  }
  static std::string Modes(BaseObject* op) {
    // Editor digit, then render digit. MODE_ON then MODE_OFF reads "01" and MODE_UNDEF reads "2",
    // as the tables below use.
    return std::to_string(op->GetMode(OBJECT_MODE_EDITOR)) + std::to_string(op->GetMode(OBJECT_MODE_RENDER));
  }
  static void SetModes(BaseObject* op, LONG editor, LONG render) {
    op->SetMode(OBJECT_MODE_EDITOR, editor);
    op->SetMode(OBJECT_MODE_RENDER, render);
  }
  // The names of the objects recorded in the document's undo steps.
  Texts UndoNames(LONG type) const {
    Texts names;
    for (const host::UndoStep& step : host::UndoSteps(doc_))
      for (const host::UndoEntry& entry : step.entries) {
        // A stray entry type fails the case, but its name is still collected so the name
        // comparison stays readable.
        EXPECT_EQ(entry.type, type);
        names.push_back(headless::Utf8(entry.Name()));
      }
    return names;
  }
  // Each global layer as flag, name and expression, "|" between them.
  static Texts Layers() {
    Texts texts;
    CLayerList* list = GetLayerList();
    for (CLayerNode* layer = list->layers.GetFirst(); layer; layer = layer->GetNext())
      texts.push_back(std::string(layer->simple ? "+" : "-") + headless::Utf8(layer->name) + "|" +
                      headless::Utf8(layer->expression));
    return texts;
  }
  static void AddLayer(const std::string& name, const std::string& expression, LONG simple) {
    // Appended straight to the global list, as a layer that already exists before the generator
    // runs.
    CLayerNode* layer = NewObj<CLayerNode>();
    layer->name = host::FromUtf8(name);
    layer->expression = host::FromUtf8(expression);
    layer->simple = simple;
    GetLayerList()->layers.Append(layer);
  }

  std::vector<ParseNode*> trees_;
};

TEST_F(NSAppliersTest, ProtectingGivesEachMatchingObjectExactlyOneProtectionTag) {
  BaseObject* arm = Named("arm", "arm");
  // hand has no names of its own and matches only through arm.
  BaseObject* hand = Named("hand", "", arm);
  BaseObject* guarded = Named("guarded", "arm");
  // guarded already carries a protection tag, so the applier must not add a second one.
  guarded->MakeTag(Tprotection);
  BaseObject* leg = Named("leg", "leg");

  CVandrelNSProtectionApplier protect(doc_, Expression("arm"), TRUE);
  EXPECT_TRUE(protect.ApplyToBranch(nullptr));
  EXPECT_EQ(CountTags(arm, Tprotection), 1);
  EXPECT_EQ(CountTags(hand, Tprotection), 1) << "the parent's names count";
  EXPECT_EQ(CountTags(guarded, Tprotection), 1);
  EXPECT_EQ(CountTags(leg, Tprotection), 0);
  // A new protection tag goes in front of the object's existing NamedStructureTag.
  EXPECT_EQ(arm->GetFirstTag()->GetType(), Tprotection) << "made as the first tag";
  // Protecting records no undo step.
  EXPECT_TRUE(host::UndoSteps(doc_).empty());
}

TEST_F(NSAppliersTest, UnprotectingRemovesEveryProtectionTagOfTheMatchingObjects) {
  BaseObject* arm = Named("arm", "arm");
  // Three tags added directly show that every protection tag is removed, not only the first.
  for (int i = 0; i < 3; ++i) headless::AddTag(arm, Tprotection);
  BaseObject* leg = Named("leg", "leg");
  leg->MakeTag(Tprotection);

  CVandrelNSProtectionApplier unprotect(doc_, Expression("arm"), FALSE);
  EXPECT_TRUE(unprotect.ApplyToBranch(nullptr));
  EXPECT_EQ(CountTags(arm, Tprotection), 0);
  // Only protection tags go; the name tag stays.
  EXPECT_EQ(CountTags(arm, ID_NAMEDSTRUCTURETAG), 1);
  EXPECT_EQ(CountTags(leg, Tprotection), 1);
}

// Reporting TRUE would tell the user the object is protected when it is not.
TEST_F(NSAppliersTest, AProtectionTagThatCannotBeMadeFailsTheObject) {
  BaseObject* arm = Named("arm", "arm");
  BaseObject* other = Named("other", "arm");
  CVandrelNSProtectionApplier protect(doc_, Expression("arm"), TRUE);
  EXPECT_TRUE(protect.Apply(other)) << "the walk's first match makes what the matching keeps";
  // The next allocation fails, so arm gets no tag and Apply must say FALSE. The retry below, with
  // failure off again, must then succeed.
  host::FailNthAllocation(1);
  EXPECT_FALSE(protect.Apply(arm));
  EXPECT_EQ(CountTags(arm, Tprotection), 0);
  EXPECT_TRUE(protect.Apply(arm));
  EXPECT_EQ(CountTags(arm, Tprotection), 1);
}

TEST_F(NSAppliersTest, AnObjectWhoseMatchFailsIsLeftAloneAndFailsTheWalk) {
  BaseObject* first = Named("first", "a");
  BaseObject* second = Named("second", "a");
  // "a + b" parses but cannot be evaluated against names, so every match fails. No object is
  // tagged and the walk returns FALSE.
  CVandrelNSProtectionApplier protect(doc_, Expression("a + b"), TRUE);
  EXPECT_FALSE(protect.ApplyToBranch(nullptr));
  EXPECT_EQ(CountTags(first, Tprotection), 0);
  EXPECT_EQ(CountTags(second, Tprotection), 0);
  EXPECT_FALSE(headless::ConsoleText().empty()) << "the evaluator says why";

  // An operator inside a name list makes the list unreadable, so matching this object fails.
  BaseObject* faulty = Named("faulty", "a & b");
  CVandrelNSProtectionApplier strict(doc_, Expression("a"), TRUE);
  // Stopping on failure ends the walk at faulty. first comes earlier and is tagged, but faulty is
  // not.
  strict.SetStopOnFailure(TRUE);
  EXPECT_FALSE(strict.ApplyToBranch(nullptr));
  EXPECT_EQ(CountTags(first, Tprotection), 1);
  EXPECT_EQ(CountTags(faulty, Tprotection), 0);
  // The failure shows no message box.
  EXPECT_TRUE(headless::MessageBoxText().empty());
}

TEST_F(NSAppliersTest, TheSelectionModesSelectUnfoldOrBoth) {
  struct Case {
    NSSelectionMode mode;
    Bool select;
    bool active, unfolded;
  };
  // Each case gives the mode, the select flag, and the expected active bit of arm and fold bit of
  // top. Mode 7 is outside the enumeration and changes nothing.
  const Case cases[] = {
      {NS_SELECT_AND_UNFOLD, TRUE, true, true}, {NS_SELECT_ONLY, TRUE, true, false},
      {NS_UNFOLD_ONLY, TRUE, false, false},     {NS_SELECT_AND_UNFOLD, FALSE, false, true},
      {NS_SELECT_ONLY, FALSE, false, false},    {static_cast<NSSelectionMode>(7), TRUE, false, false},
  };
  for (const Case& c : cases) {
    // A fresh document per case keeps bits from one case out of the next.
    doc_ = headless::NewActiveDocument();
    BaseObject* top = Named("top", "");
    BaseObject* arm = Named("arm", "arm", top);
    BaseObject* wasActive = Named("wasActive", "arm", top);
    BaseObject* leg = Named("leg", "leg", top);
    // wasActive matches and leg does not; both start selected, so the case shows which selections
    // the applier changes.
    Select(wasActive);
    Select(leg);
    NSSelectionRequest request;
    request.mode = c.mode;
    request.select = c.select;
    request.walk.ownOnly = FALSE;
    request.walk.respectBlocking = FALSE;
    CVandrelNSSelectionApplier applier(doc_, Expression("arm"), request);
    EXPECT_TRUE(applier.ApplyToBranch(nullptr));
    const bool selectionChanges = c.mode == NS_SELECT_AND_UNFOLD || c.mode == NS_SELECT_ONLY;
    const bool unfolds = c.mode == NS_SELECT_AND_UNFOLD || c.mode == NS_UNFOLD_ONLY;
    EXPECT_EQ(bool(arm->GetBit(BIT_ACTIVE)), c.active) << c.mode << " " << c.select;
    // Only the select modes write the selection. NS_SELECT_ONLY with select FALSE clears
    // wasActive, while NS_UNFOLD_ONLY leaves it set.
    EXPECT_EQ(bool(wasActive->GetBit(BIT_ACTIVE)), selectionChanges ? bool(c.select) : true) << c.mode;
    EXPECT_TRUE(leg->GetBit(BIT_ACTIVE)) << "a non-matching object keeps its selection";
    // top is the parent of the matches and unfolds only in the unfold modes, whatever select says.
    EXPECT_EQ(bool(top->GetBit(OBJECT_FOLD_BIT)), unfolds) << c.mode << " " << c.select;
    EXPECT_FALSE(arm->GetBit(OBJECT_FOLD_BIT)) << "only parents unfold";
    EXPECT_TRUE(host::UndoSteps(doc_).empty());
  }
}

TEST_F(NSAppliersTest, SelectionMatchesOwnNamesOnlyOnRequestAndCanRespectBlockFolding) {
  BaseObject* top = Named("top", "");
  BaseObject* blocked = Named("blocked", "arm", top);
  // With blocking respected, this tag keeps blocked folded.
  headless::AddTag(blocked, ID_BLOCKFOLDINGTAG);
  BaseObject* hand = Named("hand", "", blocked);
  BaseObject* finger = Named("finger", "", hand);

  NSSelectionRequest request;
  request.mode = NS_SELECT_ONLY;
  request.select = TRUE;
  // ownOnly makes only an object's own names count, so hand, which has none, does not match.
  request.walk.ownOnly = TRUE;
  request.walk.respectBlocking = TRUE;
  CVandrelNSSelectionApplier own(doc_, Expression("arm"), request);
  EXPECT_TRUE(own.ApplyToBranch(nullptr));
  EXPECT_TRUE(blocked->GetBit(BIT_ACTIVE));
  EXPECT_FALSE(hand->GetBit(BIT_ACTIVE)) << "the parent's names do not count";

  request.mode = NS_UNFOLD_ONLY;
  request.walk.ownOnly = FALSE;
  CVandrelNSSelectionApplier inherited(doc_, Expression("arm"), request);
  // Starting at finger, which matches through blocked's names, its parents unfold. hand and top
  // unfold, but blocked stays folded because of its tag; the parent above a blocked one still
  // unfolds.
  EXPECT_TRUE(inherited.ApplyToBranch(finger));
  EXPECT_TRUE(hand->GetBit(OBJECT_FOLD_BIT));
  EXPECT_FALSE(blocked->GetBit(OBJECT_FOLD_BIT)) << "it carries a BlockFoldingTag";
  EXPECT_TRUE(top->GetBit(OBJECT_FOLD_BIT));
}

// The walk unfolds each parent once; every parent of every match must still
// end up unfolded, in every branch, also above a blocked one, and nothing else.
TEST_F(NSAppliersTest, AWalkUnfoldsExactlyTheParentsOfTheMatchingObjects) {
  for (const Bool respect : {FALSE, TRUE}) {
    doc_ = headless::NewActiveDocument();
    BaseObject* top = Named("top", "");
    BaseObject* mid = Named("mid", "", top);
    // mid is blocked, and it lies between top and the match low.
    headless::AddTag(mid, ID_BLOCKFOLDINGTAG);
    BaseObject* low = Named("low", "x", mid);
    BaseObject* deep = Named("deep", "", low);
    BaseObject* side = Named("side", "", top);
    // sideChild's "!x" stops it matching, but it still lies between side and sideLeaf, which
    // matches.
    BaseObject* sideChild = Named("sideChild", "!x", side);
    BaseObject* sideLeaf = Named("sideLeaf", "x", sideChild);
    BaseObject* other = Named("other", "");
    BaseObject* otherChild = Named("otherChild", "", other);
    const std::vector<BaseObject*> all = {top, mid, low, deep, side, sideChild, sideLeaf, other, otherChild};

    NSSelectionRequest request;
    request.mode = NS_UNFOLD_ONLY;
    request.walk.ownOnly = FALSE;
    request.walk.respectBlocking = respect;
    CVandrelNSSelectionApplier applier(doc_, Expression("x"), request);
    EXPECT_TRUE(applier.ApplyToBranch(nullptr));
    // low, deep and sideLeaf match.
    const std::vector<bool> unfolded = {true, !respect, true, false, true, true, false, false, false};
    for (size_t i = 0; i < all.size(); ++i)
      EXPECT_EQ(bool(all[i]->GetBit(OBJECT_FOLD_BIT)), unfolded[i])
          << headless::Utf8(all[i]->GetName()) << " respect " << respect;
  }
}

TEST_F(NSAppliersTest, TheVisibilityModesFollowTheirTable) {
  struct Case {
    NSVisibilityMode mode;
    Bool affectOthers;
    std::string matching, other;  // editor and render mode afterwards, from 0 and 1
  };
  // Both objects start at "01". SHOW turns a match to "00", and with affectOthers hides the rest
  // as "11". HIDE does the reverse. UNDEFINED writes "22" and leaves others alone. TOGGLE flips
  // "01" to "10". Modes 4 and -1 change nothing.
  const Case cases[] = {
      {NS_VISIBILITY_SHOW, FALSE, "00", "01"},      {NS_VISIBILITY_SHOW, TRUE, "00", "11"},
      {NS_VISIBILITY_HIDE, FALSE, "11", "01"},      {NS_VISIBILITY_HIDE, TRUE, "11", "00"},
      {NS_VISIBILITY_UNDEFINED, FALSE, "22", "01"}, {NS_VISIBILITY_UNDEFINED, TRUE, "22", "01"},
      {NS_VISIBILITY_TOGGLE, FALSE, "10", "01"},    {NS_VISIBILITY_TOGGLE, TRUE, "10", "01"},
      {NSVisibilityMode(4), TRUE, "01", "01"},      {NSVisibilityMode(-1), TRUE, "01", "01"},
  };
  for (const Case& c : cases) {
    doc_ = headless::NewActiveDocument();
    BaseObject* arm = Named("arm", "arm");
    BaseObject* leg = Named("leg", "leg");
    SetModes(arm, MODE_ON, MODE_OFF);
    SetModes(leg, MODE_ON, MODE_OFF);
    NSVisibilityRequest request = Visibility(c.mode);
    request.affectOthers = c.affectOthers;
    CVandrelNSVisibilityApplier applier(doc_, Expression("arm"), request);
    // The undo bracket gathers the applier's entries into one step that UndoNames can read.
    doc_->StartUndo();
    EXPECT_TRUE(applier.ApplyToBranch(nullptr));
    doc_->EndUndo();
    EXPECT_EQ(Modes(arm), c.matching) << c.mode << " " << c.affectOthers;
    EXPECT_EQ(Modes(leg), c.other) << c.mode << " " << c.affectOthers;
    Texts changed;
    // An object is expected in the undo step exactly when its modes changed from "01".
    if (c.matching != "01") changed.push_back("arm");
    if (c.other != "01") changed.push_back("leg");
    EXPECT_EQ(UndoNames(UNDO_CHANGE_SMALL), changed) << c.mode << " " << c.affectOthers;
  }
}

TEST_F(NSAppliersTest, ToggleKeepsAnUndefinedModeAndWritesOnlyTheChosenModes) {
  BaseObject* arm = Named("arm", "arm");
  // Editor undefined and render on: toggling must keep the undefined editor mode and turn render
  // off, giving "21".
  SetModes(arm, MODE_UNDEF, MODE_ON);
  CVandrelNSVisibilityApplier both(doc_, Expression("arm"), Visibility(NS_VISIBILITY_TOGGLE));
  EXPECT_TRUE(both.ApplyToBranch(arm));
  EXPECT_EQ(Modes(arm), "21");

  NSVisibilityRequest renderOnly = Visibility(NS_VISIBILITY_HIDE);
  // With editor off, HIDE writes only the render mode, so "00" becomes "01".
  renderOnly.editor = FALSE;
  CVandrelNSVisibilityApplier render(doc_, Expression("arm"), renderOnly);
  SetModes(arm, MODE_ON, MODE_ON);
  EXPECT_TRUE(render.ApplyToBranch(arm));
  EXPECT_EQ(Modes(arm), "01");

  NSVisibilityRequest noMode = renderOnly;
  noMode.render = FALSE;
  CVandrelNSVisibilityApplier neither(doc_, Expression("arm"), noMode);
  doc_->StartUndo();
  EXPECT_TRUE(neither.ApplyToBranch(arm));
  doc_->EndUndo();
  EXPECT_EQ(Modes(arm), "01");
  // Even with neither mode chosen, the matching object gets an undo entry.
  EXPECT_EQ(UndoNames(UNDO_CHANGE_SMALL), Texts{"arm"}) << "the undo entry is recorded all the same";

  // Without a document the modes still change, but no undo entry is added, so the count stays at
  // the one entry from before.
  CVandrelNSVisibilityApplier noDocument(nullptr, Expression("arm"), Visibility(NS_VISIBILITY_SHOW));
  doc_->StartUndo();
  EXPECT_TRUE(noDocument.ApplyToBranch(arm));
  doc_->EndUndo();
  EXPECT_EQ(Modes(arm), "00");
  EXPECT_EQ(UndoNames(UNDO_CHANGE_SMALL).size(), 1u);
}

TEST_F(NSAppliersTest, ABlockVisibilityTagKeepsItsWholeBranchWhenRespected) {
  BaseObject* top = Named("top", "arm");
  BaseObject* blocked = Named("blocked", "arm", top);
  headless::AddTag(blocked, ID_BLOCKVISIBILITYTAG);
  BaseObject* below = Named("below", "arm", blocked);
  BaseObject* beside = Named("beside", "", top);
  for (bool respect : {true, false}) {
    // Modes are reset each round so the second round does not start from the first one's result.
    for (BaseObject* op : {top, blocked, below, beside}) SetModes(op, MODE_ON, MODE_ON);
    NSVisibilityRequest request = Visibility(NS_VISIBILITY_HIDE);
    request.walk.respectBlocking = respect;
    CVandrelNSVisibilityApplier hide(doc_, Expression("arm"), request);
    EXPECT_TRUE(hide.ApplyToBranch(nullptr));
    EXPECT_EQ(Modes(top), "11");
    // beside has no names of its own but takes "arm" from top.
    EXPECT_EQ(Modes(beside), "11") << "matches through its parent";
    // When blocking is respected, the tag keeps blocked and everything below it at "00".
    EXPECT_EQ(Modes(blocked), respect ? "00" : "11");
    EXPECT_EQ(Modes(below), respect ? "00" : "11");
  }
}

TEST_F(NSAppliersTest, VisibilityFailsOnAnObjectWhoseNamesCannotBeRead) {
  // "~" is a special character a name list cannot hold, so this object's names cannot be read.
  BaseObject* faulty = Named("faulty", "arm ~");
  BaseObject* fine = Named("fine", "arm");
  SetModes(faulty, MODE_ON, MODE_ON);
  SetModes(fine, MODE_ON, MODE_ON);
  NSVisibilityRequest request = Visibility(NS_VISIBILITY_HIDE);
  request.walk.ownOnly = TRUE;
  CVandrelNSVisibilityApplier hide(doc_, Expression("arm"), request);
  // The walk reports FALSE, and the unreadable object is left at "00".
  EXPECT_FALSE(hide.ApplyToBranch(nullptr));
  EXPECT_EQ(Modes(faulty), "00");
  EXPECT_EQ(Modes(fine), "11") << "without stop-on-failure the walk goes on";
}

TEST_F(NSAppliersTest, GeneratingMakesOneSimpleLayerPerStructureName) {
  // Two tags on one object both count. The second "arm" repeats a name that is already present,
  // and a quoted name keeps its space.
  BaseObject* body = Named("body", "arm \"left hand\"");
  AddNames(body, "arm");
  // "!arm" is a negation and gives no layer; only leg is new.
  Named("leg", "!arm leg", body);
  Named("plain", "");
  Named("star", "\"a*b\"");
  ASSERT_NE(GetLayerList(), nullptr);

  CVandrelNSGenLayerApplier generate(doc_);
  generate.SetStopOnFailure(TRUE);
  EXPECT_TRUE(generate.ApplyToBranch(nullptr));
  // Layers come in the order of the walk, each named for its structure name with that name in
  // quotes as its expression. The "*" in "a*b" is kept as it stands.
  EXPECT_EQ(Layers(), (Texts{"+arm|\"arm\"", "+left hand|\"left hand\"", "+leg|\"leg\"", "+a*b|\"a*b\""}));
  for (CLayerNode* layer = GetLayerList()->layers.GetFirst(); layer; layer = layer->GetNext()) {
    EXPECT_EQ(layer->displayId, 0);
    EXPECT_FALSE(layer->selected);
  }
  // A second run finds a simple layer with each quoted name already present, so it adds nothing.
  EXPECT_TRUE(generate.ApplyToBranch(nullptr));
  EXPECT_EQ(Layers().size(), 4u) << "a second run adds nothing";
  EXPECT_TRUE(host::UndoSteps(doc_).empty());
}

TEST_F(NSAppliersTest, OnlyASimpleLayerWithTheQuotedNameCountsAsExisting) {
  // A simple layer counts as existing for arm whatever its own name, because its expression is the
  // quoted name.
  AddLayer("Mine", "\"arm\"", TRUE);
  // This layer is not simple, so leg still gets a layer of its own.
  AddLayer("Complex", "\"leg\"", FALSE);
  // The expression is not quoted, so hand still gets a layer of its own.
  AddLayer("Bare", "hand", TRUE);
  Named("body", "arm leg hand");
  CVandrelNSGenLayerApplier generate(doc_);
  EXPECT_TRUE(generate.ApplyToBranch(nullptr));
  // New layers are appended after the existing ones, in the order the names appear.
  EXPECT_EQ(Layers(), (Texts{"+Mine|\"arm\"", "-Complex|\"leg\"", "+Bare|hand", "+leg|\"leg\"", "+hand|\"hand\""}));
}

TEST_F(NSAppliersTest, AFaultyNameListFailsTheObjectAndAddsNoneOfItsNames) {
  ASSERT_NE(GetLayerList(), nullptr);
  Named("faulty", "a & b");
  Named("after", "c");
  CVandrelNSGenLayerApplier generate(doc_);
  // Stopping on failure ends the walk at faulty, so after is never reached and no layer is made.
  generate.SetStopOnFailure(TRUE);
  EXPECT_FALSE(generate.ApplyToBranch(nullptr));
  // Neither "a" nor "b" becomes a layer, because the list holding them could not be read whole.
  EXPECT_TRUE(Layers().empty()) << "the object's names are not used when they cannot all be read";
  EXPECT_FALSE(headless::ConsoleText().empty());

  CVandrelNSGenLayerApplier lenient(doc_);
  // Without stop-on-failure, after still gets its layer, but the walk reports FALSE.
  EXPECT_FALSE(lenient.ApplyToBranch(nullptr));
  EXPECT_EQ(Layers(), Texts{"+c|\"c\""});
}

TEST_F(NSAppliersTest, GeneratingWithoutMemoryFailsAndKeepsTheLayersMadeBefore) {
  ASSERT_NE(GetLayerList(), nullptr);
  BaseObject* body = Named("body", "a b");
  CVandrelNSGenLayerApplier generate(doc_);

  // The first allocation of Apply is the object's name list.
  host::FailNthAllocation(1);
  EXPECT_FALSE(generate.Apply(body)) << "no name list";
  EXPECT_TRUE(Layers().empty());

  // The name list, its first name, the index of its names, its second name,
  // the first layer, the index of the layers, then the second layer.
  host::FailNthAllocation(7);
  EXPECT_FALSE(generate.Apply(body));
  EXPECT_EQ(Layers(), Texts{"+a|\"a\""});
  host::FailNthAllocation(0);
  // The retry adds only b, because a's simple layer already exists from the failed run.
  EXPECT_TRUE(generate.Apply(body));
  EXPECT_EQ(Layers(), (Texts{"+a|\"a\"", "+b|\"b\""}));
  // A null object gives TRUE and does nothing.
  EXPECT_TRUE(generate.Apply(nullptr));
}

// Without the global list there is nowhere to put the layers.
TEST_F(NSAppliersTest, GeneratingFailsWhenTheLayerListCannotBeMade) {
  // With the list freed, Apply has to make the list again before it can add a layer.
  FreeLayerList();
  BaseObject* body = Named("body", "a");
  CVandrelNSGenLayerApplier generate(doc_);
  // The first allocation here is the layer list, so Apply fails; the next Apply with failure off
  // makes both the list and the layer.
  host::FailNthAllocation(1);
  EXPECT_FALSE(generate.Apply(body));
  EXPECT_TRUE(generate.Apply(body));
  EXPECT_EQ(Layers(), Texts{"+a|\"a\""});
}

}  // namespace
