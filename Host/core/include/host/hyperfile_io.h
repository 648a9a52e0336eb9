#ifndef HOST_HYPERFILE_IO_H
#define HOST_HYPERFILE_IO_H

#include <string>
#include <vector>

#include "c4d_hyperfile.h"

// What the headless host and its tests reach in the host library.
#pragma GCC visibility push(default)

// Each item is one kind byte and its value, little-endian: LONG 4 bytes,
// LLONG 8, Real 4, Bool 1, Vector three Reals, String a LONG count and that
// many UTF-16 units, memory an LLONG size and that many bytes.

namespace host {

using Bytes = std::vector<unsigned char>;

// Puts the file into write mode on an empty buffer.
void BeginWrite(HyperFile& file);
const Bytes& WrittenBytes(const HyperFile& file);
// Hands over the written bytes; the file is empty afterwards.
Bytes TakeWrittenBytes(HyperFile& file);
// Puts the file into read mode over size bytes at data, which must outlive the reads.
void BeginRead(HyperFile& file, const unsigned char* data, size_t size);
// Makes the write after the next items ones fail, and all writes after it.
void FailWritesAfter(HyperFile& file, int64_t items);
// Whether a write found no memory; the file's error is set then too.
bool RanOutOfMemory(const HyperFile& file);
bool AtEnd(const HyperFile& file);

// A length-prefixed block of items, so that a reader can hand a value's items
// to its data type without letting it read beyond them.
size_t BeginBlock(HyperFile& file);
bool EndBlock(HyperFile& file, size_t mark);
// The next block's bytes; FALSE (and the file's error set) when the next item is no block.
bool ReadBlock(HyperFile& file, const unsigned char** data, size_t* size);

struct Item {
  HyperFileValue kind;
  std::string value;  // readable text of the value
  size_t offset = 0;  // where the item's bytes, kind byte first, begin
  size_t size = 0;
};
// The items in bytes; a trailing malformed item ends the list with kind NONE.
std::vector<Item> ListItems(const unsigned char* data, size_t size);

}  // namespace host

#pragma GCC visibility pop

#endif
