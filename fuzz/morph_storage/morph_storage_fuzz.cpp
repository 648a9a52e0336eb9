// The morph base and target storages read from outside items by their data
// types: the first byte picks the storage, the rest are the items. What
// reads must write, read back and write the same bytes again.
#include "Morph/QuellaryIds.h"
#include "fuzz_target.h"
#include "host/hyperfile_io.h"

namespace {

// The value in items, or null when the data type refuses them.
CustomDataType* Read(CustomDataTypeClass* type, const unsigned char* items, size_t size) {
  CustomDataType* value = type->AllocData();
  FUZZ_CHECK(value, "a storage is made");
  HyperFile file;
  host::BeginRead(file, items, size);
  if (type->ReadData(value, &file, 0)) return value;
  type->FreeData(value);
  return nullptr;
}

host::Bytes Write(CustomDataTypeClass* type, const CustomDataType* value) {
  HyperFile file;
  host::BeginWrite(file);
  FUZZ_CHECK(type->WriteData(value, &file), "a storage that was read writes");
  return host::TakeWrittenBytes(file);
}

}  // namespace

FUZZ_IN_PROCESS_PLUGIN("Quellary")

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  CustomDataTypeClass* type =
      headless::DataTypeObject(data[0] % 2 ? ID_MORPHTARGETSTORAGEDATA : ID_MORPHBASESTORAGEDATA);
  CustomDataType* value = Read(type, data + 1, size - 1);
  if (!value) return 0;
  const host::Bytes first = Write(type, value);
  type->FreeData(value);
  CustomDataType* again = Read(type, first.data(), first.size());
  FUZZ_CHECK(again, "what a storage wrote reads back");
  const host::Bytes second = Write(type, again);
  type->FreeData(again);
  FUZZ_CHECK(first == second, "what reads back writes the same again");
  headless::ClearCaptures();
  return 0;
}
