#ifndef C4D_GEDATA_H
#define C4D_GEDATA_H

#include <type_traits>

#include "c4d_string.h"
#include "ge_vector.h"

class BaseContainer;
class BaseList2D;

// A value of a registered custom data type. Its layout belongs to the plug-in
// that registered the type; the host only passes pointers to it around.
class CustomDataType;

// Kinds of values a GeData holds. Bools are kept as DA_LONG.
enum : LONG {
  DA_NIL = 0,
  DA_LONG = 15,
  DA_REAL = 19,
  DA_LLONG = 20,
  DA_VECTOR = 23,
  DA_STRING = 130,
  DA_ALIASLINK = 133,
  DA_CONTAINER = 135,
  DA_CUSTOMDATATYPE = 136,
};

class C4D_API GeData {
 public:
  GeData();
  GeData(LONG value);
  GeData(Real value);
  GeData(LLONG value);
  GeData(const Vector& value);
  GeData(const String& value);
  // Takes the text over: unlike a copy, it cannot lose it for want of memory.
  GeData(String&& value) noexcept;
  GeData(const CHAR* value);
  GeData(const BaseContainer& value);
  // A copy of value, made with the type's AllocData and CopyData. Stays
  // empty (DA_NIL) when the type is not registered or the copy fails.
  GeData(LONG customType, const CustomDataType& value);
  GeData(const GeData& other);
  GeData(GeData&& other) noexcept;
  GeData& operator=(const GeData& other);
  GeData& operator=(GeData&& other) noexcept;
  ~GeData();

  // DA_NIL, a DA_ constant, or DA_CUSTOMDATATYPE.
  LONG GetType() const;
  // The registered type id of a custom value, 0 otherwise.
  LONG GetCustomType() const;

  Bool GetBool() const;
  LONG GetLong() const;
  Real GetReal() const;
  LLONG GetLLong() const;
  Vector GetVector() const;
  String GetString() const;
  const BaseContainer* GetContainer() const;
  BaseContainer* GetContainer();
  // The held value itself, null when this holds no value of that type.
  CustomDataType* GetCustomDataType(LONG customType) const;

  // Links are weak: the element's serial number, resolved by the container.
  void SetLinkSerial(LLONG serial);
  LLONG GetLinkSerial() const;

 private:
  // A container frees the containers nested in it itself, without recursion.
  friend class BaseContainer;
  // The held container, which the caller then owns; null when none. This is empty afterwards.
  BaseContainer* ReleaseContainer();

  void Clear();
  void CopyFrom(const GeData& other);
  void MoveFrom(GeData& other) noexcept;

  LONG type_ = DA_NIL;
  LONG customType_ = 0;
  LLONG integer_ = 0;
  Real real_ = 0.0f;
  Vector vector_;
  String string_;
  BaseContainer* container_ = nullptr;
  CustomDataType* custom_ = nullptr;
};

// Plain values and one String handle: a GeData lies in the caller's memory as
// a C struct would.
static_assert(std::is_standard_layout_v<GeData>, "a GeData holds only C fields");

#endif
