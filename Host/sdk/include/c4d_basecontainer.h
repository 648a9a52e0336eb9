#ifndef C4D_BASECONTAINER_H
#define C4D_BASECONTAINER_H

#include "c4d_gedata.h"

class BaseDocument;

// The host's entries; a BaseContainer holds only their handle.
extern "C" {
struct C4D_ContainerData;
}

// Values by numeric id, in the order of their first setting. Getters return
// the caller's default when the id is absent or holds another kind of value.
class C4D_API BaseContainer {
 public:
  BaseContainer();
  explicit BaseContainer(LONG id);
  BaseContainer(const BaseContainer& other);
  BaseContainer& operator=(const BaseContainer& other);
  // Moves leave other empty; arrays of containers grow without copying them.
  BaseContainer(BaseContainer&& other) noexcept;
  BaseContainer& operator=(BaseContainer&& other) noexcept;
  ~BaseContainer();

  LONG GetId() const;
  void SetId(LONG id);

  // Any nonzero LONG reads as TRUE.
  Bool GetBool(LONG id, Bool preset = FALSE) const;
  LONG GetLong(LONG id, LONG preset = 0) const;
  Real GetReal(LONG id, Real preset = 0.0f) const;
  LLONG GetLLong(LONG id, LLONG preset = 0) const;
  Vector GetVector(LONG id, const Vector& preset = Vector()) const;
  String GetString(LONG id, const String& preset = String()) const;
  BaseContainer GetContainer(LONG id) const;
  BaseContainer* GetContainerInstance(LONG id);
  // The linked element when it still exists, belongs to doc and is an
  // instance of instanceOf (0: any type); null otherwise.
  BaseList2D* GetLink(LONG id, const BaseDocument* doc, LONG instanceOf = 0) const;
  // The stored value itself (changes stay), null when absent or of another type.
  CustomDataType* GetCustomDataType(LONG id, LONG customType) const;
  const GeData* GetDataPointer(LONG id) const;
  GeData GetData(LONG id) const;

  void SetBool(LONG id, Bool value);
  void SetLong(LONG id, LONG value);
  void SetReal(LONG id, Real value);
  void SetLLong(LONG id, LLONG value);
  void SetVector(LONG id, const Vector& value);
  void SetString(LONG id, const String& value);
  void SetContainer(LONG id, const BaseContainer& value);
  // An empty link for null.
  void SetLink(LONG id, const BaseList2D* element);
  // Stores a copy; an empty GeData stores nothing.
  void SetData(LONG id, const GeData& value);
  void SetData(LONG id, GeData&& value);

  Bool RemoveData(LONG id);
  void FlushAll();

  // Entries by position, for the host's walks over a container.
  LONG GetEntryCount() const;
  LONG GetIndexId(LONG index) const;
  GeData* GetIndexData(LONG index);
  const GeData* GetIndexData(LONG index) const;

 private:
  GeData* Find(LONG id);
  const GeData* Find(LONG id) const;
  GeData* FindFromFront(LONG id);
  bool MakeIndex();
  GeData* Slot(LONG id);
  void Store(LONG id, GeData&& value);
  // Moves the containers held by this container's entries onto the list of
  // those still to be freed.
  void ReleaseNested(BaseContainer** toFree);
  // Made on the first change; null for an empty container of id 0.
  C4D_ContainerData& Data();

  C4D_ContainerData* data_ = nullptr;
};

static_assert(sizeof(BaseContainer) == sizeof(void*), "a BaseContainer is one host handle");

#endif
