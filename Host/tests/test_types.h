#ifndef HOST_TESTS_TEST_TYPES_H
#define HOST_TESTS_TEST_TYPES_H

// A custom data type and a tag type that the host tests register themselves.
#include "c4d.h"
#include "host/registry.h"

namespace hosttest {

constexpr LONG kNumberType = 990001;
constexpr LONG kPlainTag = 990002;

// A value: one LONG, written as one LONG item.
struct Number {
  LONG value = 0;
};

inline Number* ToNumber(CustomDataType* data) { return reinterpret_cast<Number*>(data); }
inline const CustomDataType& AsCustom(const Number& n) { return *reinterpret_cast<const CustomDataType*>(&n); }

class NumberData : public CustomDataTypeClass {
 public:
  LONG GetId() override { return kNumberType; }
  CustomDataType* AllocData() override { return reinterpret_cast<CustomDataType*>(NewObj<Number>()); }
  void FreeData(CustomDataType* data) override {
    Number* n = ToNumber(data);
    DeleteObj(n);
  }
  Bool CopyData(const CustomDataType* s, CustomDataType* d, AliasTrans*) override {
    ToNumber(d)->value = reinterpret_cast<const Number*>(s)->value;
    return TRUE;
  }
  LONG Compare(const CustomDataType*, const CustomDataType*) override { return 0; }
  Bool WriteData(const CustomDataType* d, HyperFile* hf) override {
    return hf->WriteLong(reinterpret_cast<const Number*>(d)->value);
  }
  Bool ReadData(CustomDataType* d, HyperFile* hf, LONG) override { return hf->ReadLong(&ToNumber(d)->value); }
  const CHAR* GetResourceSym() override { return "NumberData"; }
};

inline NodeData* AllocPlainTag() { return NewObj<TagData>(); }

inline void RegisterTestTypes() {
  host::Registry::Get().RegisterDataType({"NumberData", 0, NewObj<NumberData>(), 0, nullptr});
  host::Registry::Get().RegisterTag({kPlainTag, "Plain", 1, AllocPlainTag, "", "", 0, nullptr});
}

// Puts a chain of depth containers below top, each the only entry (id 1) of
// the one above; built in place, without copying the chain.
inline void Nest(BaseContainer* top, int depth) {
  for (int i = 0; i < depth; ++i) {
    top->SetContainer(1, BaseContainer());
    top = top->GetContainerInstance(1);
  }
}

// How many containers are nested below top along the entries with id 1.
inline int NestingDepth(const BaseContainer& top) {
  int depth = 0;
  for (const GeData* data = top.GetDataPointer(1); data && data->GetContainer();
       data = data->GetContainer()->GetDataPointer(1))
    ++depth;
  return depth;
}

}  // namespace hosttest

#endif
