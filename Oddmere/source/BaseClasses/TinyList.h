#ifndef ODDMERE_TINY_LIST_H
#define ODDMERE_TINY_LIST_H

#include <cstdlib>

#include "c4d.h"

class CTinyList;

// A node of a CTinyList. Subclasses add their data and override Clone and
// CopyTo; the links are never copied. A node does not own its neighbours and
// its destructor does not unlink it.
class CTinyListNode {
 public:
  CTinyListNode() = default;
  virtual ~CTinyListNode();
  CTinyListNode(const CTinyListNode&) = delete;
  CTinyListNode& operator=(const CTinyListNode&) = delete;

  CTinyListNode* GetNext() const { return next_; }
  CTinyListNode* GetPrev() const { return prev_; }

  // A new node of the same class with a copy of this node's data; null
  // without memory.
  virtual CTinyListNode* Clone() const;
  // Copies this node's own data into destination, a node of the same class.
  virtual void CopyTo(CTinyListNode* destination) const;

 private:
  friend class CTinyList;
  CTinyListNode* next_ = nullptr;
  CTinyListNode* prev_ = nullptr;
#if ODDMERE_LIST_CHECKS
  // The list the node is in; only where the checks are built, so that a
  // node otherwise stays two links wide.
  const CTinyList* owner_ = nullptr;
#endif
};

// A doubly linked list whose links live in its nodes. It owns its nodes and
// deletes them through their virtual destructor. Operations that take a node
// expect it in this list (or, when inserted, in none); builds with the list
// checks stop when it is not, other builds do not check it.
class CTinyList {
 public:
  CTinyList() = default;
  virtual ~CTinyList();
  CTinyList(const CTinyList&) = delete;
  CTinyList& operator=(const CTinyList&) = delete;

  LONG GetCount() const;
  Bool IsEmpty() const { return first_ == nullptr; }
  CTinyListNode* GetFirst() const { return first_; }
  CTinyListNode* GetLast() const { return last_; }
  // Index 0 or below gives the first node, one at or past the end null.
  CTinyListNode* GetNth(LONG index) const;

  // Null nodes are ignored by every operation below.
  void InsertFirst(CTinyListNode* node);
  void Append(CTinyListNode* node);
  // At the front when after is null, at the end when after is the last node.
  void InsertAfter(CTinyListNode* node, CTinyListNode* after);
  // At the front when before is null or the first node.
  void InsertBefore(CTinyListNode* node, CTinyListNode* before);
  // Unlinks the node without deleting it; the caller owns it then.
  void Remove(CTinyListNode* node);
  void RemoveAndDelete(CTinyListNode* node);
  void Clear();

  // A new list of clones of the nodes; null without memory.
  virtual CTinyList* Clone() const;
  // Empties target, then appends clones of the nodes to it.
  void CopyTo(CTinyList* target) const;
  // Appends a clone of each node to target, in order; nodes that cannot be
  // cloned are left out.
  void AppendClonesTo(CTinyList* target) const;
  // Empties target, then moves every node to it.
  void MoveAllTo(CTinyList* target);
  // Moves every node, in order, to the end of target.
  void ExtractAllTo(CTinyList* target);

  void MoveUp(CTinyListNode* node);
  void MoveDown(CTinyListNode* node);
  void MoveToFront(CTinyListNode* node);
  void MoveToEnd(CTinyListNode* node);

 private:
  // Both cost nothing without the list checks.
  void ExpectMember(const CTinyListNode* node) const {
#if ODDMERE_LIST_CHECKS
    if (node->owner_ != this) std::abort();
#endif
    (void)node;
  }
  void Adopt(CTinyListNode* node);

  CTinyListNode* first_ = nullptr;
  CTinyListNode* last_ = nullptr;
};

#endif
