/*
 * Implements the item stream behind HyperFile: each value is one kind byte followed by a fixed or
 * counted payload, appended to a growing buffer when writing and checked kind byte first when
 * reading back from a borrowed buffer. The host functions at the end switch a file between writing
 * and reading, hand out the bytes, cap writes for testing, and frame blocks whose length is
 * patched in after their contents. A failed read or write sets a sticky error that makes the later
 * calls fail, so one GetError after a run of calls is enough. ListItems walks a buffer with the
 * same readers to describe each item.
 */
#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "c4d_hyperfile.h"
#include "host/hyperfile_io.h"
#include "host/string_codec.h"

// State of one HyperFile, used either for writing into out or for reading data, size and pos over
// a buffer the caller keeps alive; BeginWrite and BeginRead replace every field at once.
struct HyperFile::Impl {
  bool writing = false;
  // Sticky: once set, Writable and Take refuse every item until BeginWrite or BeginRead resets the
  // Impl.
  bool error = false;
  // Set together with error only when growing out threw bad_alloc, so RanOutOfMemory can tell a
  // lack of memory from a refused or capped write.
  bool outOfMemory = false;
  host::Bytes out;
  int64_t writesLeft = -1;  // < 0: no limit
  // Reading side: data is borrowed and never freed here, and pos is the offset of the next kind
  // byte, at most size.
  const unsigned char* data = nullptr;
  size_t size = 0;
  size_t pos = 0;

  // Writes the kind byte, then count payload bytes copied as they lie in memory, so numbers keep
  // the host's byte order; false when the write is refused or memory runs out.
  bool Put(HyperFileValue kind, const void* bytes, size_t count) {
    unsigned char* at = PutKind(kind, count);
    if (at) std::memcpy(at, bytes, count);
    return at != nullptr;
  }

  // The kind byte of a new item, and room for its count bytes after it.
  unsigned char* PutKind(HyperFileValue kind, size_t count) {
    if (!Writable()) return nullptr;
    unsigned char* at = Grow(1 + count);
    // at starts at the kind byte; once that is stored, the returned pointer is where the caller
    // puts the payload.
    if (at) *at++ = static_cast<unsigned char>(kind);
    return at;
  }

  // Counts the item against the limit of FailWritesAfter.
  bool Writable() {
    if (!writing || error) return false;
    // An exhausted limit becomes the sticky error: with writesLeft 2, two items pass (2 to 1 to 0)
    // and the third and every later one fail.
    if (writesLeft == 0) {
      error = true;
      return false;
    }
    if (writesLeft > 0) --writesLeft;
    return true;
  }

  // Room for count more bytes at the end of what is written. Growing well
  // past the need keeps the items after a long run from copying it again.
  // Without memory: null, and the file keeps the error, so that a data
  // type's write that fails cannot be overlooked.
  unsigned char* Grow(size_t count) {
    const size_t used = out.size();
    try {
      // Example: capacity 100, 90 used and 20 needed reserve max(200, 110 + 55) = 200. Only
      // reserve or resize can throw here, and the catch turns that into the error state instead of
      // an exception.
      if (count > out.capacity() - used) out.reserve(std::max(2 * out.capacity(), used + count + (used + count) / 2));
      // The new bytes are zero-filled and then overwritten by the kind byte and payload.
      out.resize(used + count);
    } catch (const std::bad_alloc&) {
      error = outOfMemory = true;
      return nullptr;
    }
    return out.data() + used;
  }

  // Steps over the kind byte when the next item is of that kind and has
  // payload bytes left; sets the error otherwise.
  bool Take(HyperFileValue kind, size_t payload) {
    // In order: read mode only, no earlier error, an item left, a matching kind byte, and at least
    // payload bytes after it; pos < size is tested first, so size - pos - 1 cannot wrap.
    if (writing || error || pos >= size || data[pos] != kind || size - pos - 1 < payload) {
      error = true;
      return false;
    }
    // Only the kind byte is consumed here; the caller loads the payload at pos and advances pos
    // past it.
    ++pos;
    return true;
  }

  // Zero in write mode, so MaxItemsLeft and AtEnd find nothing to read there.
  size_t Left() const { return writing ? 0 : size - pos; }
};

namespace {

// Copying byte-wise avoids unaligned access, since payloads sit at any offset in the buffer.
template <typename T>
void Store(unsigned char* out, T value) {
  std::memcpy(out, &value, sizeof(T));
}

template <typename T>
T Load(const unsigned char* in) {
  T value;
  std::memcpy(&value, in, sizeof(T));
  return value;
}

// Bytes of the smallest item of each kind: the kind byte plus the fixed payload, or plus only the
// count or length field for strings and memory blocks, which may be empty. Any other kind gives 0,
// which MaxItemsLeft turns into no items.
size_t SmallestItem(HyperFileValue kind) {
  switch (kind) {
    case HYPERFILEVALUE_LONG: return 1 + 4;
    case HYPERFILEVALUE_LLONG: return 1 + 8;
    case HYPERFILEVALUE_REAL: return 1 + 4;
    case HYPERFILEVALUE_BOOL: return 1 + 1;
    case HYPERFILEVALUE_VECTOR: return 1 + 12;
    case HYPERFILEVALUE_STRING: return 1 + 4;
    case HYPERFILEVALUE_MEMORY: return 1 + 8;
    default: return 0;
  }
}

}  // namespace

static_assert(std::numeric_limits<float>::is_iec559, "Reals are stored as IEEE 754 single precision");

HyperFile::HyperFile() : impl_(new Impl) {}
HyperFile::~HyperFile() { delete impl_; }

// Payload widths are fixed at 4 and 8 bytes to match SmallestItem and the readers.
Bool HyperFile::WriteLong(LONG value) { return impl_->Put(HYPERFILEVALUE_LONG, &value, 4); }
Bool HyperFile::WriteLLong(LLONG value) { return impl_->Put(HYPERFILEVALUE_LLONG, &value, 8); }
Bool HyperFile::WriteReal(Real value) { return impl_->Put(HYPERFILEVALUE_REAL, &value, 4); }

Bool HyperFile::WriteBool(Bool value) {
  // Stored as 0 or 1 whatever the Bool holds; ReadBool takes any nonzero byte as TRUE.
  const unsigned char byte = value ? 1 : 0;
  return impl_->Put(HYPERFILEVALUE_BOOL, &byte, 1);
}

Bool HyperFile::WriteVector(const Vector& value) {
  // Three 4-byte Reals at offsets 0, 4 and 8, the 12-byte payload ReadVector and ReadVectors
  // expect.
  unsigned char bytes[12];
  Store(bytes, value.x);
  Store(bytes + 4, value.y);
  Store(bytes + 8, value.z);
  return impl_->Put(HYPERFILEVALUE_VECTOR, bytes, 12);
}

Bool HyperFile::WriteString(const String& value) {
  const LONG count = value.GetLength();
  // A 4-byte count, then 2 bytes for each character, read back as UWORDs by ReadString; a
  // 3-character string takes 1 + 4 + 6 = 11 bytes.
  unsigned char* at = impl_->PutKind(HYPERFILEVALUE_STRING, 4 + 2 * static_cast<size_t>(count));
  if (!at) return FALSE;
  Store(at, count);
  for (LONG i = 0; i < count; ++i) Store(at + 4 + 2 * i, value.GetChr(i));
  return TRUE;
}

Bool HyperFile::WriteVectors(const Vector* values, LONG count) {
  if (count < 0 || (count > 0 && !values)) return FALSE;
  // Under a write limit each item counts on its own.
  if (impl_->writesLeft >= 0) {
    for (LONG i = 0; i < count; ++i)
      if (!WriteVector(values[i])) return FALSE;
    return TRUE;
  }
  // Without a limit the whole run is reserved once and filled in place, 13 bytes a vector (kind
  // byte and three Reals), the same bytes that count WriteVector calls would produce.
  if (!impl_->writing || impl_->error) return FALSE;
  // A count of 0 reserves nothing and the loop below does not run.
  unsigned char* at = impl_->Grow(static_cast<size_t>(count) * 13);
  if (!at) return FALSE;
  for (LONG i = 0; i < count; ++i, at += 13) {
    *at = HYPERFILEVALUE_VECTOR;
    Store(at + 1, values[i].x);
    Store(at + 5, values[i].y);
    Store(at + 9, values[i].z);
  }
  return TRUE;
}

// Reads count vector items lying one after another, as WriteVectors or repeated WriteVector calls
// leave them. Room and every kind byte are checked before anything is copied, so a failure sets
// the error but leaves pos and values untouched.
Bool HyperFile::ReadVectors(Vector* values, LONG count) {
  Impl& impl = *impl_;
  // Dividing Left by 13 keeps count * 13 from overflowing; 30 bytes left allow at most 2 vectors.
  if (count < 0 || (count > 0 && !values) || impl.writing || impl.error ||
      static_cast<size_t>(count) > impl.Left() / 13) {
    impl.error = true;
    return FALSE;
  }
  const unsigned char* run = impl.data + impl.pos;
  for (LONG i = 0; i < count; ++i) {
    if (run[13 * static_cast<size_t>(i)] != HYPERFILEVALUE_VECTOR) {
      impl.error = true;
      return FALSE;
    }
  }
  for (LONG i = 0; i < count; ++i, run += 13)
    values[i] = Vector(Load<Real>(run + 1), Load<Real>(run + 5), Load<Real>(run + 9));
  impl.pos += static_cast<size_t>(count) * 13;
  return TRUE;
}

// Each reader follows this pattern: Take checks and consumes the kind byte, the payload is loaded
// at pos, then pos moves past it. A null value pointer fails without setting the error.
Bool HyperFile::ReadLong(LONG* value) {
  if (!value || !impl_->Take(HYPERFILEVALUE_LONG, 4)) return FALSE;
  *value = Load<LONG>(impl_->data + impl_->pos);
  impl_->pos += 4;
  return TRUE;
}

Bool HyperFile::ReadLLong(LLONG* value) {
  if (!value || !impl_->Take(HYPERFILEVALUE_LLONG, 8)) return FALSE;
  *value = Load<LLONG>(impl_->data + impl_->pos);
  impl_->pos += 8;
  return TRUE;
}

Bool HyperFile::ReadReal(Real* value) {
  if (!value || !impl_->Take(HYPERFILEVALUE_REAL, 4)) return FALSE;
  *value = Load<Real>(impl_->data + impl_->pos);
  impl_->pos += 4;
  return TRUE;
}

Bool HyperFile::ReadBool(Bool* value) {
  if (!value || !impl_->Take(HYPERFILEVALUE_BOOL, 1)) return FALSE;
  *value = impl_->data[impl_->pos] ? TRUE : FALSE;
  impl_->pos += 1;
  return TRUE;
}

Bool HyperFile::ReadVector(Vector* value) {
  if (!value || !impl_->Take(HYPERFILEVALUE_VECTOR, 12)) return FALSE;
  const unsigned char* p = impl_->data + impl_->pos;
  *value = Vector(Load<Real>(p), Load<Real>(p + 4), Load<Real>(p + 8));
  impl_->pos += 12;
  return TRUE;
}

Bool HyperFile::ReadString(String* value) {
  // Take guarantees only the 4-byte count; the characters are checked next.
  if (!value || !impl_->Take(HYPERFILEVALUE_STRING, 4)) return FALSE;
  const LONG count = Load<LONG>(impl_->data + impl_->pos);
  // The characters must fit in the bytes after the count: 10 bytes there allow at most 5.
  // Otherwise pos goes back to the kind byte and the error is set.
  if (count < 0 || static_cast<size_t>(count) > (impl_->size - impl_->pos - 4) / 2) {
    --impl_->pos;
    impl_->error = true;
    return FALSE;
  }
  // Without memory for the text the read fails, and the file stays sound.
  std::vector<UWORD> units;
  try {
    units.resize(static_cast<size_t>(count));
  } catch (const std::bad_alloc&) {
    // pos steps back to the kind byte and the error stays clear, so the item is left unread.
    --impl_->pos;
    return FALSE;
  }
  for (LONG i = 0; i < count; ++i) units[static_cast<size_t>(i)] = Load<UWORD>(impl_->data + impl_->pos + 4 + 2 * i);
  // With value emptied first, the length check below can only pass on what this call stored.
  value->SetUcBlock(nullptr, 0);
  value->SetUcBlock(units.data(), count);
  // A shorter result counts as a failed allocation: the item is left unread with the error clear,
  // as after bad_alloc above.
  if (value->GetLength() != count) {
    --impl_->pos;
    return FALSE;
  }
  impl_->pos += 4 + 2 * static_cast<size_t>(count);
  return TRUE;
}

// An upper bound on how many items of kind the unread bytes could hold, used to reject counts from
// a file before allocating for them; 23 bytes left and HYPERFILEVALUE_VECTOR (13) give 1.
LLONG HyperFile::MaxItemsLeft(HyperFileValue kind) const {
  const size_t item = SmallestItem(kind);
  return item == 0 ? 0 : static_cast<LLONG>(impl_->Left() / item);
}

Bool HyperFile::GetError() const { return impl_->error; }

namespace host {

// Replaces the whole Impl, dropping earlier output, error and write limit, then enables writing.
void BeginWrite(HyperFile& file) {
  HyperFile::Impl& impl = *file.GetImpl();
  impl = HyperFile::Impl();
  impl.writing = true;
}

const Bytes& WrittenBytes(const HyperFile& file) { return file.GetImpl()->out; }

Bytes TakeWrittenBytes(HyperFile& file) { return std::move(file.GetImpl()->out); }

// The buffer must stay alive while the file is read; a null data is read as empty whatever size
// says.
void BeginRead(HyperFile& file, const unsigned char* data, size_t size) {
  HyperFile::Impl& impl = *file.GetImpl();
  impl = HyperFile::Impl();
  impl.data = data;
  impl.size = data ? size : 0;
}

// Allows items more writes, then fails every one; a negative value removes the limit. BeginWrite
// resets it, so call this after BeginWrite.
void FailWritesAfter(HyperFile& file, int64_t items) { file.GetImpl()->writesLeft = items; }

bool RanOutOfMemory(const HyperFile& file) { return file.GetImpl()->outOfMemory; }

bool AtEnd(const HyperFile& file) { return file.GetImpl()->Left() == 0; }

// Writes a memory item with an 8-byte length of 0 and returns the offset just past it, where the
// block's contents begin; EndBlock later patches the length.
size_t BeginBlock(HyperFile& file) {
  HyperFile::Impl& impl = *file.GetImpl();
  const LLONG placeholder = 0;
  impl.Put(HYPERFILEVALUE_MEMORY, &placeholder, 8);
  return impl.out.size();
}

bool EndBlock(HyperFile& file, size_t mark) {
  HyperFile::Impl& impl = *file.GetImpl();
  // mark must be at least 8 and within what was written, as BeginBlock returns it. Mark 20 with 50
  // bytes written stores 30 at offsets 12 to 19.
  if (impl.error || mark < 8 || mark > impl.out.size()) return false;
  Store(impl.out.data() + mark - 8, static_cast<LLONG>(impl.out.size() - mark));
  return true;
}

bool ReadBlock(HyperFile& file, const unsigned char** data, size_t* size) {
  HyperFile::Impl& impl = *file.GetImpl();
  if (!impl.Take(HYPERFILEVALUE_MEMORY, 8)) return false;
  const LLONG length = Load<LLONG>(impl.data + impl.pos);
  // After the negative check the length is compared as unsigned against the bytes after the length
  // field; a bad length steps pos back to the kind byte and sets the error.
  if (length < 0 || static_cast<unsigned long long>(length) > impl.size - impl.pos - 8) {
    --impl.pos;
    impl.error = true;
    return false;
  }
  *data = impl.data + impl.pos + 8;
  *size = static_cast<size_t>(length);
  // The contents are skipped, not copied: data points into the buffer given to BeginRead.
  impl.pos += 8 + static_cast<size_t>(length);
  return true;
}

// Splits a buffer into items for display, reading each with its own reader so that it is checked
// as a real read would check it. The walk stops at the first item that fails, an unknown kind byte
// included, and records the rest of the buffer as one HYPERFILEVALUE_NONE item.
std::vector<Item> ListItems(const unsigned char* data, size_t size) {
  std::vector<Item> items;
  HyperFile file;
  BeginRead(file, data, size);
  HyperFile::Impl& impl = *file.GetImpl();
  while (impl.pos < impl.size) {
    const HyperFileValue kind = static_cast<HyperFileValue>(impl.data[impl.pos]);
    // offset is the kind byte's position; size is filled in once the reader has moved pos.
    Item item{kind, {}, impl.pos};
    bool ok = false;
    switch (kind) {
      case HYPERFILEVALUE_LONG: {
        LONG v = 0;
        ok = file.ReadLong(&v);
        item.value = std::to_string(v);
        break;
      }
      case HYPERFILEVALUE_LLONG: {
        LLONG v = 0;
        ok = file.ReadLLong(&v);
        item.value = std::to_string(v);
        break;
      }
      case HYPERFILEVALUE_REAL: {
        Real v = 0;
        ok = file.ReadReal(&v);
        item.value = std::to_string(v);
        break;
      }
      case HYPERFILEVALUE_BOOL: {
        Bool v = 0;
        ok = file.ReadBool(&v);
        item.value = v ? "TRUE" : "FALSE";
        break;
      }
      case HYPERFILEVALUE_VECTOR: {
        Vector v;
        ok = file.ReadVector(&v);
        item.value = std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.z);
        break;
      }
      case HYPERFILEVALUE_STRING: {
        String v;
        ok = file.ReadString(&v);
        item.value = ToUtf8(v);
        break;
      }
      case HYPERFILEVALUE_MEMORY: {
        const unsigned char* block = nullptr;
        size_t length = 0;
        ok = ReadBlock(file, &block, &length);
        item.value = std::to_string(length) + " bytes";
        break;
      }
      default: break;
    }
    // The last entry spans from the failing item to the end: a bad item at 40 in a 64-byte buffer
    // gives offset 40 and size 24.
    if (!ok) {
      items.push_back({HYPERFILEVALUE_NONE, {}, item.offset, impl.size - item.offset});
      break;
    }
    item.size = impl.pos - item.offset;
    items.push_back(item);
  }
  return items;
}

}  // namespace host
