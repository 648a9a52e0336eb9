#ifndef C4D_BASELIST_H
#define C4D_BASELIST_H

#include "c4d_basecontainer.h"

class BaseDocument;
class GeListNode;

// The root of everything the host keeps in a scene.
// A plug-in calls its methods through the host table and reads none of its
// fields; each host class answers in the virtual method of the same name
// with Do in front.
class C4D_API C4DAtom {
 public:
  virtual ~C4DAtom();
  LONG GetType() const;
  Bool IsInstanceOf(LONG type) const;
  // Delivered at once; the host's answer for a message nobody handles is TRUE.
  Bool Message(LONG type, void* data = nullptr);

 protected:
  virtual LONG DoGetType() const = 0;
  virtual Bool DoIsInstanceOf(LONG type) const;
  virtual Bool DoMessage(LONG type, void* data);
};

// A sibling chain: the children of a node, the objects of a document or the
// tags of an object.
class C4D_API GeListHead {
 public:
  GeListHead(GeListNode* parent, C4DAtom* owner);
  ~GeListHead();
  GeListHead(const GeListHead&) = delete;
  GeListHead& operator=(const GeListHead&) = delete;

  GeListNode* GetFirst() const;
  GeListNode* GetLast() const;
  // The node whose children this chain holds, or null. The host's.
  GeListNode* GetParent() const;
  // The document or object that holds this chain when it has no parent node. The host's.
  C4DAtom* GetOwner() const;
  void InsertFirst(GeListNode* node);
  void InsertLast(GeListNode* node);
  // Destroys every node of the chain and their branches, without recursion.
  void FlushAll();

 private:
  friend class GeListNode;
  GeListNode* parent_;
  C4DAtom* owner_;
  GeListNode* first_ = nullptr;
  GeListNode* last_ = nullptr;
};

class C4D_API GeListNode : public C4DAtom {
 public:
  GeListNode();
  ~GeListNode() override;

  GeListNode* GetNext() const;
  GeListNode* GetPred() const;
  GeListNode* GetUp() const;
  GeListNode* GetDown() const;
  GeListNode* GetDownLast() const;
  // The host's: a plug-in walks the nodes with the calls above.
  GeListHead* GetListHead() const;
  GeListHead* GetChildren();

  void InsertUnder(GeListNode* parent);
  void InsertUnderLast(GeListNode* parent);
  void InsertAfter(GeListNode* pred);
  void InsertBefore(GeListNode* next);
  // Takes the node (with its branch) out of its chain; the caller owns it then.
  void Remove();

  BaseDocument* GetDocument() const;

 protected:
  virtual BaseDocument* DoGetDocument() const;

 private:
  friend class GeListHead;
  void Link(GeListHead* head, GeListNode* prev, GeListNode* next);

  GeListHead* head_ = nullptr;
  GeListNode* prev_ = nullptr;
  GeListNode* next_ = nullptr;
  GeListHead children_;
};

// Node bits: numbered flags kept apart from the element bits.
enum : LONG {
  NBIT_OM1_FOLD = 14,  // unfolded in object-manager view 1
  NBIT_OM2_FOLD = 15,
  NBIT_OM3_FOLD = 16,
  NBIT_OM4_FOLD = 17,
};

enum : LONG {
  NBITCONTROL_SET = 1,
  NBITCONTROL_CLEAR = 2,
};

// A named element with a parameter container and bit words.
class C4D_API BaseList2D : public GeListNode {
 public:
  BaseList2D();
  ~BaseList2D() override;

  String GetName() const;
  void SetName(const String& name);
  BaseContainer* GetDataInstance();
  const BaseContainer* GetDataInstance() const;

  void SetBit(LONG mask);
  void DelBit(LONG mask);
  Bool GetBit(LONG mask) const;
  LONG GetAllBits() const;
  void SetAllBits(LONG bits);

  // Sets or clears node bit 0 to 31; FALSE, changing nothing, for another
  // bit or control.
  Bool ChangeNBit(LONG bit, LONG control);
  // FALSE for a bit outside 0 to 31.
  Bool GetNBit(LONG bit) const;
  ULONG GetAllNBits() const;
  void SetAllNBits(ULONG nbits);

  // A number no other element of this process has had; links refer to it.
  LLONG GetSerial() const;

  // An undo record that shares the element's name, container and points
  // with it (the host's).
  struct UndoShare;

 protected:
  // Called before the name, container or points change: records that share
  // them get their own copy first.
  void KeepUndoContents();

 private:
  String name_;
  BaseContainer data_;
  LONG bits_ = 0;
  ULONG nbits_ = 0;
  LLONG serial_;
  UndoShare* undoShares_ = nullptr;
};

#endif
