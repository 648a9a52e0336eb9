/*
 * Tests the intrusive doubly linked list CTinyList and its typed form TinyListOf, building lists
 * of ValueNode through the host's NewObj so that host::LiveAllocations can count them and
 * host::FailNthAllocation can make a chosen allocation fail. Values walks a list and checks that
 * the forward and backward links, GetLast, GetCount and IsEmpty all agree before returning the
 * contents, so most tests compare whole lists in one step. Static asserts check at compile time
 * that whole-list operations accept only a list of the same node type.
 */
#include <gtest/gtest.h>

#include <type_traits>
#include <utility>
#include <vector>

#include "BaseClasses/TinyList.h"
#include "BaseClasses/TinyListOf.h"
#include "host/memory_control.h"

namespace {

class ValueNode : public CTinyListNode {
 public:
  explicit ValueNode(int v = 0) : value(v) {}
  // Allocates through NewObj and copies the value with CopyTo; when the allocation fails it
  // returns null, which the allocation-failure tests rely on.
  CTinyListNode* Clone() const override {
    ValueNode* copy = NewObj<ValueNode>();
    if (copy) CopyTo(copy);
    return copy;
  }
  void CopyTo(CTinyListNode* destination) const override { static_cast<ValueNode*>(destination)->value = value; }
  int value;
};

// Goes through NewObj so that the host's live-allocation counter and its forced failures see every
// test node.
ValueNode* Node(int value) { return NewObj<ValueNode>(value); }

// The values front to back, after checking that the links agree both ways.
std::vector<int> Values(const CTinyList& list) {
  std::vector<int> values;
  const CTinyListNode* prev = nullptr;
  for (const CTinyListNode* node = list.GetFirst(); node; node = node->GetNext()) {
    EXPECT_EQ(node->GetPrev(), prev);
    values.push_back(static_cast<const ValueNode*>(node)->value);
    prev = node;
  }
  EXPECT_EQ(list.GetLast(), prev);
  EXPECT_EQ(list.GetCount(), static_cast<LONG>(values.size()));
  EXPECT_EQ(list.IsEmpty(), values.empty() ? TRUE : FALSE);
  return values;
}

using Ints = std::vector<int>;

// Whether the whole-list operations of List accept a Target, which a list of
// other nodes must not be.
template <class List, class Target, class = void>
struct TakesWholeListOf : std::false_type {};
// Chosen only when all four calls compile with a Target*; if any one of them fails to compile, the
// primary template answers false.
template <class List, class Target>
struct TakesWholeListOf<List, Target,
                        std::void_t<decltype(std::declval<const List&>().CopyTo(std::declval<Target*>())),
                                    decltype(std::declval<const List&>().AppendClonesTo(std::declval<Target*>())),
                                    decltype(std::declval<List&>().MoveAllTo(std::declval<Target*>())),
                                    decltype(std::declval<List&>().ExtractAllTo(std::declval<Target*>()))>>
    : std::true_type {};

// Two node types with no fields of their own, so CopyFields has nothing to copy; they exist only
// to make two distinct typed lists.
struct AppleNode : TinyListNodeOf<AppleNode> {
  void CopyFields(AppleNode*) const {}
};
struct PearNode : TinyListNodeOf<PearNode> {
  void CopyFields(PearNode*) const {}
};
using Apples = TinyListOf<AppleNode>;
using Pears = TinyListOf<PearNode>;

static_assert(TakesWholeListOf<Apples, Apples>::value);
static_assert(TakesWholeListOf<CTinyList, CTinyList>::value);
// A list of apples must not take a list of pears as the target of any whole-list operation.
static_assert(!TakesWholeListOf<Apples, Pears>::value);
// Nor may a typed list take a plain CTinyList, which could hold nodes of any type.
static_assert(!TakesWholeListOf<Apples, CTinyList>::value);

void Fill(CTinyList& list, const Ints& values) {
  for (int v : values) list.Append(Node(v));
}

TEST(TinyListTest, GetNthClampsBelowAndEndsAtTheEnd) {
  CTinyList list;
  // On an empty list every index gives null, negative indices included.
  for (LONG index : {-3, 0, 1}) EXPECT_EQ(list.GetNth(index), nullptr);
  Fill(list, {10, 11, 12});
  // A negative index clamps to the first node, while an index equal to the count runs off the end
  // and gives null.
  EXPECT_EQ(list.GetNth(-3), list.GetFirst());
  EXPECT_EQ(list.GetNth(2), list.GetLast());
  EXPECT_EQ(list.GetNth(3), nullptr);
  EXPECT_EQ(static_cast<ValueNode*>(list.GetNth(1))->value, 11);
}

TEST(TinyListTest, InsertionsAtTheBoundaries) {
  CTinyList list;
  list.InsertFirst(Node(2));
  list.Append(Node(3));
  list.InsertFirst(Node(1));
  list.InsertBefore(Node(0), list.GetFirst());
  list.InsertAfter(Node(9), list.GetLast());
  EXPECT_EQ(Values(list), (Ints{0, 1, 2, 3, 9}));

  // A null anchor puts the node at the front for both InsertAfter and InsertBefore: -1 and then -2
  // go before 0.
  list.InsertAfter(Node(-1), nullptr);
  list.InsertBefore(Node(-2), nullptr);
  // In {-2, -1, 0, 1, 2, 3, 9}, GetNth(3) is 1, so 15 follows it; GetNth(5) is then 2, so 25 goes
  // in front of 2.
  list.InsertAfter(Node(15), list.GetNth(3));
  list.InsertBefore(Node(25), list.GetNth(5));
  EXPECT_EQ(Values(list), (Ints{-2, -1, 0, 1, 15, 25, 2, 3, 9}));

  // The unary + turns each captureless lambda into a plain function pointer, so that all four
  // share one type in the initializer list.
  for (auto insert : {+[](CTinyList& l) { l.InsertFirst(nullptr); }, +[](CTinyList& l) { l.Append(nullptr); },
                      +[](CTinyList& l) { l.InsertAfter(nullptr, l.GetFirst()); },
                      +[](CTinyList& l) { l.InsertBefore(nullptr, l.GetLast()); }})
    insert(list);
  // Every null insertion is ignored, so the count stays 9.
  EXPECT_EQ(list.GetCount(), 9);
}

TEST(TinyListTest, RemoveUnlinksWithoutDeleting) {
  CTinyList list;
  ValueNode* only = Node(1);
  list.Append(only);
  // Remove clears the node's own links as well as the list's, even when the node was the only one.
  list.Remove(only);
  EXPECT_EQ(list.GetFirst(), nullptr);
  EXPECT_EQ(list.GetLast(), nullptr);
  EXPECT_EQ(only->GetNext(), nullptr);
  EXPECT_EQ(only->GetPrev(), nullptr);

  Fill(list, {1, 2, 3});
  ValueNode* middle = static_cast<ValueNode*>(list.GetNth(1));
  list.Remove(middle);
  EXPECT_EQ(middle->GetNext(), nullptr);
  EXPECT_EQ(middle->GetPrev(), nullptr);
  EXPECT_EQ(Values(list), (Ints{1, 3}));
  // Removing null does nothing in either form, and RemoveAndDelete frees the last node, leaving
  // {1}.
  list.Remove(nullptr);
  list.RemoveAndDelete(nullptr);
  list.RemoveAndDelete(list.GetLast());
  EXPECT_EQ(Values(list), (Ints{1}));
  // The list owns no removed node: the test frees them.
  CTinyListNode* removed[] = {only, middle};
  for (CTinyListNode* node : removed) DeleteObj(node);
}

TEST(TinyListTest, ListsFreeEveryNode) {
  // Taken before the list exists, so the comparison after the scope counts only this test's nodes.
  const int64_t before = host::LiveAllocations();
  {
    CTinyList list;
    Fill(list, {1, 2, 3});
    // Clear frees the nodes; the two refilled nodes are freed when the list goes out of scope.
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    Fill(list, {4, 5});
  }
  EXPECT_EQ(host::LiveAllocations(), before);
}

TEST(TinyListTest, MoveUpAndDown) {
  struct Case {
    Ints values;
    int index;
    bool up;
    Ints expected;
  };
  // MoveUp swaps a node with its predecessor and MoveDown with its successor, e.g. {1, 2, 3, 4}
  // with index 2 moved up gives {1, 3, 2, 4}; moving the first node up or the last node down
  // leaves the list unchanged.
  const Case cases[] = {
      {{1, 2}, 1, true, {2, 1}},
      {{1, 2}, 0, false, {2, 1}},
      {{1, 2, 3}, 0, true, {1, 2, 3}},
      {{1, 2, 3}, 2, false, {1, 2, 3}},
      {{1, 2, 3, 4}, 2, true, {1, 3, 2, 4}},
      {{1, 2, 3, 4}, 1, false, {1, 3, 2, 4}},
      {{1, 2, 3}, 2, true, {1, 3, 2}},
      {{1, 2, 3}, 0, false, {2, 1, 3}},
      {{1}, 0, true, {1}},
      {{1}, 0, false, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.values) + " " + std::to_string(c.index) + (c.up ? " up" : " down"));
    CTinyList list;
    Fill(list, c.values);
    CTinyListNode* node = list.GetNth(c.index);
    if (c.up)
      list.MoveUp(node);
    else
      list.MoveDown(node);
    EXPECT_EQ(Values(list), c.expected);
  }
  CTinyList empty;
  // With a null node on an empty list both calls do nothing.
  empty.MoveUp(nullptr);
  empty.MoveDown(nullptr);
  EXPECT_TRUE(empty.IsEmpty());
}

TEST(TinyListTest, MoveToFrontAndEnd) {
  CTinyList list;
  Fill(list, {1, 2, 3});
  list.MoveToFront(list.GetNth(2));
  EXPECT_EQ(Values(list), (Ints{3, 1, 2}));
  list.MoveToEnd(list.GetFirst());
  EXPECT_EQ(Values(list), (Ints{1, 2, 3}));
  // Moving the last node to the end changes nothing.
  list.MoveToEnd(list.GetLast());
  EXPECT_EQ(Values(list), (Ints{1, 2, 3}));
}

TEST(TinyListTest, CopyToReplacesTheTargetWithNewNodesInOrder) {
  CTinyList source, target;
  Fill(source, {1, 2, 3});
  Fill(target, {7, 8});
  // CopyTo throws away the old 7 and 8 and fills the target with new nodes in source order; the
  // next line checks that no node is shared.
  source.CopyTo(&target);
  EXPECT_EQ(Values(target), (Ints{1, 2, 3}));
  for (LONG i = 0; i < 3; ++i) EXPECT_NE(target.GetNth(i), source.GetNth(i));
  // AppendClonesTo keeps whatever the target already holds and adds clones behind it.
  source.AppendClonesTo(&target);
  EXPECT_EQ(Values(target), (Ints{1, 2, 3, 1, 2, 3}));
  // A null target leaves the source as it was.
  source.CopyTo(nullptr);
  source.AppendClonesTo(nullptr);
  EXPECT_EQ(Values(source), (Ints{1, 2, 3}));
}

TEST(TinyListTest, CloneOfAListOfPlainNodes) {
  CTinyList plain;
  for (int i = 0; i < 2; ++i) plain.Append(NewObj<CTinyListNode>());
  CTinyList* copy = plain.Clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetCount(), 2);
  // Clone calls each node's own Clone, so plain nodes come back as plain nodes, not as ValueNode.
  EXPECT_EQ(dynamic_cast<ValueNode*>(copy->GetFirst()), nullptr);
  EXPECT_NE(copy->GetFirst(), plain.GetFirst());
  DeleteObj(copy);

  // The first allocation after this call fails, so Clone returns null; passing 0 turns the forced
  // failure off again.
  host::FailNthAllocation(1);
  EXPECT_EQ(plain.Clone(), nullptr);
  host::FailNthAllocation(0);
}

TEST(TinyListTest, NodesThatCannotBeClonedAreLeftOut) {
  CTinyList source, target;
  Fill(source, {1, 2, 3});
  // The second allocation is the clone of 2; that node is left out and the clones of 1 and 3 are
  // still appended.
  host::FailNthAllocation(2);
  source.AppendClonesTo(&target);
  host::FailNthAllocation(0);
  EXPECT_EQ(Values(target), (Ints{1, 3}));
}

TEST(TinyListTest, ExtractAndMoveAll) {
  CTinyList source, target;
  Fill(source, {1, 2});
  Fill(target, {9});
  // ExtractAllTo appends behind the target's own nodes, whereas MoveAllTo below replaces the
  // target's contents.
  source.ExtractAllTo(&target);
  EXPECT_EQ(Values(source), Ints{});
  EXPECT_EQ(Values(target), (Ints{9, 1, 2}));

  Fill(source, {5, 6});
  source.MoveAllTo(&target);
  EXPECT_EQ(Values(source), Ints{});
  EXPECT_EQ(Values(target), (Ints{5, 6}));
  target.MoveAllTo(nullptr);
  target.ExtractAllTo(nullptr);
  EXPECT_EQ(Values(target), (Ints{5, 6}));
}

// Using a list as the target of its own whole-list operations keeps the same nodes and allocates
// nothing.
TEST(TinyListTest, OperationsAimedAtTheListItselfDoNothing) {
  CTinyList list;
  Fill(list, {1, 2, 3});
  const CTinyListNode* first = list.GetFirst();
  const int64_t before = host::LiveAllocations();
  list.CopyTo(&list);
  list.AppendClonesTo(&list);
  list.MoveAllTo(&list);
  list.ExtractAllTo(&list);
  EXPECT_EQ(Values(list), (Ints{1, 2, 3}));
  EXPECT_EQ(list.GetFirst(), first);
  EXPECT_EQ(host::LiveAllocations(), before);
}

// Builds with the list checks stop at a node handed to a list it is not in;
// others keep no owner and check nothing.
TEST(TinyListDeathTest, NodesOfAnotherListAreRefused) {
#if !ODDMERE_LIST_CHECKS
  GTEST_SKIP() << "built without the list checks";
#else
  using Misuse = void (*)(CTinyList & list, CTinyList & other);
  // Each call passes a node that belongs to other, which the list checks must refuse by stopping
  // the process.
  const Misuse misuses[] = {
      [](CTinyList& list, CTinyList& other) { list.Remove(other.GetFirst()); },
      [](CTinyList& list, CTinyList& other) { list.RemoveAndDelete(other.GetFirst()); },
      [](CTinyList& list, CTinyList& other) { list.MoveUp(other.GetLast()); },
      [](CTinyList& list, CTinyList& other) { list.MoveDown(other.GetFirst()); },
      [](CTinyList& list, CTinyList& other) { list.MoveToEnd(other.GetFirst()); },
      [](CTinyList& list, CTinyList& other) { list.InsertAfter(Node(5), other.GetFirst()); },
      [](CTinyList& list, CTinyList& other) { list.InsertBefore(Node(5), other.GetLast()); },
      [](CTinyList& list, CTinyList& other) { list.Append(other.GetFirst()); },
      [](CTinyList& list, CTinyList& other) { list.InsertFirst(other.GetLast()); },
  };
  for (Misuse misuse : misuses) {
    CTinyList list, other;
    Fill(list, {1, 2});
    Fill(other, {3, 4});
    // Each misuse gets fresh lists; the empty pattern accepts any output from the dying process.
    EXPECT_DEATH(misuse(list, other), "");
  }
#endif
}

// Once removed, a node has no owner and may join another list and come back.
TEST(TinyListTest, NodesMayChangeListsOnceRemoved) {
  CTinyList list, other;
  Fill(list, {1, 2});
  CTinyListNode* node = list.GetFirst();
  list.Remove(node);
  other.Append(node);
  other.MoveToFront(node);
  other.Remove(node);
  list.InsertAfter(node, list.GetFirst());
  EXPECT_EQ(Values(list), (Ints{2, 1}));
  EXPECT_EQ(Values(other), Ints{});
}

// A typed node over a typed node: each class copies its own fields.
class NamedNode : public TinyListNodeOf<NamedNode> {
 public:
  // Each level copies only its own fields; the TinyListNodeOf chain runs every level's CopyFields
  // for a clone.
  void CopyFields(NamedNode* destination) const { destination->name = name; }
  int name = 0;
};

// The second template argument puts NamedNode beneath TaggedNode, so a TaggedNode is also a
// NamedNode.
class TaggedNode : public TinyListNodeOf<TaggedNode, NamedNode> {
 public:
  void CopyFields(TaggedNode* destination) const { destination->tag = tag; }
  int tag = 0;
};

TEST(TinyListOfTest, RangeForWalksFrontToBackAndFindsTheFrontMatch) {
  TinyListOf<NamedNode> list;
  // Range-for over an empty list must not enter the body; ADD_FAILURE flags it if it does.
  for (NamedNode* node : list) ADD_FAILURE() << node->name;
  for (int name : {1, 2, 2, 3}) {
    NamedNode* node = NewObj<NamedNode>();
    node->name = name;
    list.Append(node);
  }
  std::vector<int> names;
  for (const NamedNode* node : list) names.push_back(node->name);
  EXPECT_EQ(names, (Ints{1, 2, 2, 3}));
  // Two nodes are named 2; FindFirst returns the one at index 1, the nearer one to the front.
  EXPECT_EQ(list.FindFirst([](const NamedNode* node) { return node->name == 2; }), list.GetNth(1));
  EXPECT_EQ(list.FindFirst([](const NamedNode* node) { return node->name == 4; }), nullptr);
  EXPECT_EQ(list.GetLast()->GetPrev()->GetPrev(), list.GetNth(1));
}

TEST(TinyListOfTest, AClonedNodeKeepsItsClassAndTheFieldsOfEveryLevel) {
  TaggedNode node;
  node.name = 7;
  node.tag = 9;
  NamedNode* asNamed = &node;
  // Cloned through a NamedNode pointer, the copy is still a TaggedNode carrying both the name and
  // the tag.
  NamedNode* clone = asNamed->CloneAs();
  ASSERT_NE(dynamic_cast<TaggedNode*>(clone), nullptr);
  EXPECT_EQ(clone->name, 7);
  EXPECT_EQ(static_cast<TaggedNode*>(clone)->tag, 9);
  DeleteObj(clone);
}

}  // namespace
