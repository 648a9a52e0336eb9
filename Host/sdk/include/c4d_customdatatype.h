#ifndef C4D_CUSTOMDATATYPE_H
#define C4D_CUSTOMDATATYPE_H

#include "c4d_gedata.h"
#include "c4d_hyperfile.h"

class AliasTrans;

// A plug-in's custom data type. The host creates, copies, stores and frees
// values through it; the host owns the object after registration.
class C4D_API CustomDataTypeClass {
 public:
  virtual ~CustomDataTypeClass();
  virtual LONG GetId() = 0;
  virtual CustomDataType* AllocData() = 0;
  virtual void FreeData(CustomDataType* data) = 0;
  virtual Bool CopyData(const CustomDataType* source, CustomDataType* destination, AliasTrans* aliastrans) = 0;
  virtual LONG Compare(const CustomDataType* d1, const CustomDataType* d2) = 0;
  virtual Bool WriteData(const CustomDataType* data, HyperFile* hf) = 0;
  virtual Bool ReadData(CustomDataType* data, HyperFile* hf, LONG level) = 0;
  virtual const CHAR* GetResourceSym() = 0;
};

#endif
