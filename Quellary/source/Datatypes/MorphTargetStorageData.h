/*
 * Declares the custom data type class through which the host allocates, copies, compares and
 * streams a MorphTargetStorage, and the function that registers it; Main.cpp calls that function
 * when the host sends message 1.
 */
#ifndef MORPH_TARGET_STORAGE_DATA_H
#define MORPH_TARGET_STORAGE_DATA_H

#include "c4d.h"

// The custom data type under which the host keeps a MorphTargetStorage.
class MorphTargetStorageData : public CustomDataTypeClass {
 public:
  ~MorphTargetStorageData() override;
  LONG GetId() override;
  CustomDataType* AllocData() override;
  void FreeData(CustomDataType* data) override;
  Bool CopyData(const CustomDataType* source, CustomDataType* destination, AliasTrans* aliastrans) override;
  LONG Compare(const CustomDataType* d1, const CustomDataType* d2) override;
  Bool WriteData(const CustomDataType* data, HyperFile* hf) override;
  Bool ReadData(CustomDataType* data, HyperFile* hf, LONG level) override;
  const CHAR* GetResourceSym() override;
};

Bool RegisterMorphTargetStorageData();

#endif
