#include "TextIndex.h"

namespace {

// The table takes the low bits, which the multiplications leave poorly
// mixed: the high ones are folded in at the end.
ULONG HashOf(const String& text) {
  ULONG hash = 2166136261u;
  const LONG length = text.GetLength();
  for (LONG i = 0; i < length; ++i) hash = (hash ^ text.GetChr(i)) * 16777619u;
  hash ^= hash >> 16;
  hash *= 0x7feb352du;
  return hash ^ (hash >> 15);
}

constexpr LONG kFirstCapacity = 16;
constexpr LONG kMostCapacity = 1 << 30;

}  // namespace

CTextIndex::~CTextIndex() { DeleteMem(slots_); }

CTextIndex::Slot* CTextIndex::SlotOf(const String& text, ULONG hash) const {
  const ULONG mask = static_cast<ULONG>(capacity_ - 1);
  for (ULONG i = hash & mask;; i = (i + 1) & mask) {
    Slot* slot = &slots_[i];
    if (!slot->text || (slot->hash == hash && *slot->text == text)) return slot;
  }
}

// Kept at most half full, so that a free slot ends every probe.
Bool CTextIndex::Grow() {
  if (capacity_ >= kMostCapacity) return FALSE;
  const LONG capacity = capacity_ ? 2 * capacity_ : kFirstCapacity;
  Slot* slots = NewMem<Slot>(capacity);
  if (!slots) return FALSE;
  Slot* old = slots_;
  const LONG oldCapacity = capacity_;
  slots_ = slots;
  capacity_ = capacity;
  for (LONG i = 0; i < oldCapacity; ++i)
    if (old[i].text) *SlotOf(*old[i].text, old[i].hash) = old[i];
  DeleteMem(old);
  return TRUE;
}

void CTextIndex::Fail() {
  DeleteMem(slots_);
  capacity_ = count_ = 0;
  failed_ = TRUE;
}

void CTextIndex::Add(const String* text, void* item) {
  if (failed_) return;
  if (2 * (count_ + 1) > capacity_ && !Grow()) return Fail();
  const ULONG hash = HashOf(*text);
  Slot* slot = SlotOf(*text, hash);
  if (slot->text) return;
  *slot = Slot{text, item, hash};
  ++count_;
}

void* CTextIndex::Find(const String& text) const {
  if (!slots_) return nullptr;
  return SlotOf(text, HashOf(text))->item;
}
