/*
 * Registers MorphBaseStorage with the host as a custom data type. The host allocates, copies,
 * stores and frees values through these hooks, and each hook reinterprets the opaque
 * CustomDataType pointer as the MorphBaseStorage that AllocData created.
 */
#include "MorphBaseStorageData.h"

#include "../Morph/QuellaryIds.h"
#include "MorphBaseStorage.h"

MorphBaseStorageData::~MorphBaseStorageData() = default;

LONG MorphBaseStorageData::GetId() { return ID_MORPHBASESTORAGEDATA; }

CustomDataType* MorphBaseStorageData::AllocData() {
  return reinterpret_cast<CustomDataType*>(NewObj<MorphBaseStorage>());
}

void MorphBaseStorageData::FreeData(CustomDataType* data) {
  MorphBaseStorage* storage = ToBaseStorage(data);
  DeleteObj(storage);
}

Bool MorphBaseStorageData::CopyData(const CustomDataType* source, CustomDataType* destination, AliasTrans*) {
  if (!source || !destination) return FALSE;
  return ToBaseStorage(destination)->CopyFrom(*ToBaseStorage(source));
}

// Any two values compare as equal.
LONG MorphBaseStorageData::Compare(const CustomDataType*, const CustomDataType*) { return 0; }

Bool MorphBaseStorageData::WriteData(const CustomDataType* data, HyperFile* hf) {
  return data && hf && ToBaseStorage(data)->Write(hf);
}

Bool MorphBaseStorageData::ReadData(CustomDataType* data, HyperFile* hf, LONG level) {
  // A negative level returns TRUE without reading, leaving the value as it is.
  if (level < 0) return TRUE;
  return data && hf && ToBaseStorage(data)->Read(hf);
}

const CHAR* MorphBaseStorageData::GetResourceSym() { return "MorphBaseStorageData"; }

Bool RegisterMorphBaseStorageData() {
  // The plugin object is allocated here and handed to the registration call.
  return RegisterCustomDataTypePlugin("MorphBaseStorageData", CUSTOMDATATYPE_INFO_DEFAULT,
                                      NewObj<MorphBaseStorageData>(), 0);
}
