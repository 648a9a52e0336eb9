/*
 * Plugs MorphTargetStorage into the host's custom data type mechanism. The host owns each storage
 * through AllocData and FreeData, clones it with CopyData and persists it with the HyperFile pair,
 * all by casting the opaque CustomDataType pointer with ToTargetStorage.
 * RegisterMorphTargetStorageData gives the host one instance of the class.
 */
#include "MorphTargetStorageData.h"

#include "../Morph/QuellaryIds.h"
#include "MorphTargetStorage.h"

MorphTargetStorageData::~MorphTargetStorageData() = default;

LONG MorphTargetStorageData::GetId() { return ID_MORPHTARGETSTORAGEDATA; }

CustomDataType* MorphTargetStorageData::AllocData() {
  return reinterpret_cast<CustomDataType*>(NewObj<MorphTargetStorage>());
}

void MorphTargetStorageData::FreeData(CustomDataType* data) {
  MorphTargetStorage* storage = ToTargetStorage(data);
  DeleteObj(storage);
}

Bool MorphTargetStorageData::CopyData(const CustomDataType* source, CustomDataType* destination, AliasTrans*) {
  if (!source || !destination) return FALSE;
  return ToTargetStorage(destination)->CopyFrom(*ToTargetStorage(source));
}

// Every pair of storages compares as equal, so the host can tell two storages apart only by other
// means.
LONG MorphTargetStorageData::Compare(const CustomDataType*, const CustomDataType*) { return 0; }

Bool MorphTargetStorageData::WriteData(const CustomDataType* data, HyperFile* hf) {
  return data && hf && ToTargetStorage(data)->Write(hf);
}

Bool MorphTargetStorageData::ReadData(CustomDataType* data, HyperFile* hf, LONG level) {
  // A negative level reports success without reading, which leaves the storage as AllocData made
  // it.
  if (level < 0) return TRUE;
  return data && hf && ToTargetStorage(data)->Read(hf);
}

const CHAR* MorphTargetStorageData::GetResourceSym() { return "MorphTargetStorageData"; }

Bool RegisterMorphTargetStorageData() {
  return RegisterCustomDataTypePlugin("MorphTargetStorageData", CUSTOMDATATYPE_INFO_DEFAULT,
                                      NewObj<MorphTargetStorageData>(), 0);
}
