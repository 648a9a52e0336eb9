#ifndef ODDMERE_TINY_LIST_OF_H
#define ODDMERE_TINY_LIST_OF_H

#include "TinyList.h"

// The base of a node class Derived that lives in lists of Derived nodes: its
// links come back as Derived, and Clone and CopyTo are written once here.
// Derived gives CopyFields(Derived* destination), which copies its own data;
// the data of Base is copied first, by Base.
template <class Derived, class Base = CTinyListNode>
class TinyListNodeOf : public Base {
 public:
  Derived* GetNext() const { return static_cast<Derived*>(CTinyListNode::GetNext()); }
  Derived* GetPrev() const { return static_cast<Derived*>(CTinyListNode::GetPrev()); }

  CTinyListNode* Clone() const override {
    Derived* copy = NewObj<Derived>();
    if (copy) CopyTo(copy);
    return copy;
  }
  // Clone, typed: a clone is of this node's own class, which is a Derived.
  Derived* CloneAs() const { return static_cast<Derived*>(Clone()); }

  // destination must be of this node's own class.
  void CopyTo(CTinyListNode* destination) const override {
    Base::CopyTo(destination);
    static_cast<const Derived*>(this)->CopyFields(static_cast<Derived*>(destination));
  }
};

// A CTinyList (or a class derived from it, Base) that holds only T nodes:
// what it gives back is typed, what it takes must be a T, and range-for
// walks it front to back. The walk must not unlink the node it stands on.
template <class T, class Base = CTinyList>
class TinyListOf : public Base {
 public:
  class Iterator {
   public:
    explicit Iterator(T* node) : node_(node) {}
    T* operator*() const { return node_; }
    Iterator& operator++() {
      node_ = static_cast<T*>(node_->CTinyListNode::GetNext());
      return *this;
    }
    bool operator!=(const Iterator& other) const { return node_ != other.node_; }

   private:
    T* node_;
  };

  Iterator begin() const { return Iterator(GetFirst()); }
  Iterator end() const { return Iterator(nullptr); }

  T* GetFirst() const { return static_cast<T*>(CTinyList::GetFirst()); }
  T* GetLast() const { return static_cast<T*>(CTinyList::GetLast()); }
  T* GetNth(LONG index) const { return static_cast<T*>(CTinyList::GetNth(index)); }
  // The front node for which matches(const T*) holds, or null.
  template <class Match>
  T* FindFirst(Match matches) const {
    for (T* node : *this)
      if (matches(node)) return node;
    return nullptr;
  }

  void InsertFirst(T* node) { CTinyList::InsertFirst(node); }
  void Append(T* node) { CTinyList::Append(node); }
  void InsertAfter(T* node, T* after) { CTinyList::InsertAfter(node, after); }
  void InsertBefore(T* node, T* before) { CTinyList::InsertBefore(node, before); }
  void Remove(T* node) { CTinyList::Remove(node); }
  void RemoveAndDelete(T* node) { CTinyList::RemoveAndDelete(node); }

  // The whole-list operations take a list of the same nodes only.
  void CopyTo(TinyListOf* target) const { CTinyList::CopyTo(target); }
  void AppendClonesTo(TinyListOf* target) const { CTinyList::AppendClonesTo(target); }
  void MoveAllTo(TinyListOf* target) { CTinyList::MoveAllTo(target); }
  void ExtractAllTo(TinyListOf* target) { CTinyList::ExtractAllTo(target); }
};

#endif
