#ifndef BRIMWICK_TEXT_INDEX_H
#define BRIMWICK_TEXT_INDEX_H

#include "c4d.h"

// Items of a list by a text of theirs (a name, an expression), so that a
// long list is not searched from the front for every lookup. The first item
// added under a text is the one found, as a search from the front finds it.
// Indexed texts must stay alive and unchanged. The table lives in host
// memory; once it cannot grow it is dropped, IsUsable() says FALSE, and the
// caller searches its list itself.
class CTextIndex {
 public:
  CTextIndex() = default;
  ~CTextIndex();
  CTextIndex(const CTextIndex&) = delete;
  CTextIndex& operator=(const CTextIndex&) = delete;

  Bool IsUsable() const { return !failed_; }
  // Nothing when an item is indexed under text already.
  void Add(const String* text, void* item);
  // Null when no item is indexed under text.
  void* Find(const String& text) const;

 private:
  struct Slot {
    const String* text;
    void* item;
    ULONG hash;
  };
  // The slot of text, or the free slot where it belongs.
  Slot* SlotOf(const String& text, ULONG hash) const;
  Bool Grow();
  void Fail();

  Slot* slots_ = nullptr;
  LONG capacity_ = 0;  // zero or a power of two
  LONG count_ = 0;
  Bool failed_ = FALSE;
};

// A CTextIndex of T items.
template <class T>
class TextIndexOf : public CTextIndex {
 public:
  void Add(const String* text, T* item) { CTextIndex::Add(text, item); }
  T* Find(const String& text) const { return static_cast<T*>(CTextIndex::Find(text)); }
};

#endif
