/*
 * Implements GeData, a tagged value whose type_ selects which member holds the value. Plain values
 * live inline, while a container is copied onto the heap and a custom data type value is cloned
 * through the data type plugin registered for its id; Clear owns and frees both. Copying
 * deep-copies them, and a failed copy turns the value into DA_NIL instead of throwing. Moving
 * hands over the pointers and leaves the source nil, and getters answer a zero or empty value when
 * the type does not match.
 */
#include <utility>

#include "c4d_basecontainer.h"
#include "c4d_gedata.h"
#include "c4d_memory.h"
#include "host/registry.h"

namespace {

// The registered plugin's class object for a custom type id, or null when none is registered.
CustomDataTypeClass* DataTypeObject(LONG customType) {
  const host::DataTypePlugin* plugin = host::Registry::Get().FindDataType(customType);
  return plugin ? plugin->values.object : nullptr;
}

// A new value of the type holding a copy of source; null when that fails.
CustomDataType* CloneCustom(LONG customType, const CustomDataType* source) {
  CustomDataTypeClass* type = DataTypeObject(customType);
  if (!type || !source) return nullptr;
  CustomDataType* copy = type->AllocData();
  if (!copy) return nullptr;
  // A failed copy frees the allocation so that it is not kept.
  if (!type->CopyData(source, copy, nullptr)) {
    type->FreeData(copy);
    return nullptr;
  }
  return copy;
}

}  // namespace

GeData::GeData() = default;
GeData::GeData(LONG value) : type_(DA_LONG), integer_(value) {}
GeData::GeData(Real value) : type_(DA_REAL), real_(value) {}
GeData::GeData(LLONG value) : type_(DA_LLONG), integer_(value) {}
GeData::GeData(const Vector& value) : type_(DA_VECTOR), vector_(value) {}
GeData::GeData(const String& value) : type_(DA_STRING), string_(value) {}
GeData::GeData(String&& value) noexcept : type_(DA_STRING), string_(std::move(value)) {}
GeData::GeData(const CHAR* value) : type_(DA_STRING), string_(value) {}

GeData::GeData(const BaseContainer& value) : type_(DA_CONTAINER) {
  container_ = NewObj<BaseContainer>(value);
  // If allocation fails, the value is nil.
  if (!container_) type_ = DA_NIL;
}

GeData::GeData(LONG customType, const CustomDataType& value) {
  custom_ = CloneCustom(customType, &value);
  // The type and custom id are set only when the clone succeeded.
  if (custom_) {
    type_ = DA_CUSTOMDATATYPE;
    customType_ = customType;
  }
}

GeData::GeData(const GeData& other) { CopyFrom(other); }

GeData::GeData(GeData&& other) noexcept { MoveFrom(other); }

GeData& GeData::operator=(const GeData& other) {
  if (this != &other) {
    // Copies first and clears afterwards, so if the copy throws, this object is untouched.
    GeData copy(other);
    Clear();
    MoveFrom(copy);
  }
  return *this;
}

GeData& GeData::operator=(GeData&& other) noexcept {
  if (this != &other) {
    Clear();
    MoveFrom(other);
  }
  return *this;
}

void GeData::MoveFrom(GeData& other) noexcept {
  // All fields are copied because any of them may be the live one; only the owned pointers are
  // nulled in other, so its destructor frees nothing.
  type_ = other.type_;
  customType_ = other.customType_;
  integer_ = other.integer_;
  real_ = other.real_;
  vector_ = other.vector_;
  string_ = std::move(other.string_);
  container_ = other.container_;
  custom_ = other.custom_;
  other.container_ = nullptr;
  other.custom_ = nullptr;
  other.type_ = DA_NIL;
  other.customType_ = 0;
}

GeData::~GeData() { Clear(); }

// Hands the container to the caller, who then owns it. container_ is nulled before Clear so that
// Clear does not delete it, and with no container the call answers null and changes nothing.
BaseContainer* GeData::ReleaseContainer() {
  BaseContainer* container = container_;
  if (!container) return nullptr;
  container_ = nullptr;
  Clear();
  return container;
}

// Frees the owned container and custom value through the data type's class. Other fields keep
// their contents, which the getters ignore once type_ is nil.
void GeData::Clear() {
  DeleteObj(container_);
  if (custom_) {
    CustomDataTypeClass* type = DataTypeObject(customType_);
    if (type) type->FreeData(custom_);
    custom_ = nullptr;
  }
  type_ = DA_NIL;
  customType_ = 0;
}

// Used by the copy constructor, on a fresh object, so there is nothing to free first.
void GeData::CopyFrom(const GeData& other) {
  type_ = other.type_;
  customType_ = other.customType_;
  integer_ = other.integer_;
  real_ = other.real_;
  vector_ = other.vector_;
  string_ = other.string_;
  if (other.container_) {
    container_ = NewObj<BaseContainer>(*other.container_);
    // A failed copy makes the value nil.
    if (!container_) type_ = DA_NIL;
  }
  if (other.custom_) {
    custom_ = CloneCustom(other.customType_, other.custom_);
    if (!custom_) {
      type_ = DA_NIL;
      customType_ = 0;
    }
  }
}

LONG GeData::GetType() const { return type_; }
LONG GeData::GetCustomType() const { return customType_; }
// A bool is stored as a DA_LONG, and any non-zero long counts as true.
Bool GeData::GetBool() const { return type_ == DA_LONG && integer_ != 0; }
LONG GeData::GetLong() const { return type_ == DA_LONG ? static_cast<LONG>(integer_) : 0; }
Real GeData::GetReal() const { return type_ == DA_REAL ? real_ : 0.0f; }
// A DA_LONG also widens to LLONG; for example GeData(LONG(5)).GetLLong() is 5.
LLONG GeData::GetLLong() const { return type_ == DA_LLONG || type_ == DA_LONG ? integer_ : 0; }
Vector GeData::GetVector() const { return type_ == DA_VECTOR ? vector_ : Vector(); }
String GeData::GetString() const { return type_ == DA_STRING ? string_ : String(); }
const BaseContainer* GeData::GetContainer() const { return type_ == DA_CONTAINER ? container_ : nullptr; }
BaseContainer* GeData::GetContainer() { return type_ == DA_CONTAINER ? container_ : nullptr; }

CustomDataType* GeData::GetCustomDataType(LONG customType) const {
  return type_ == DA_CUSTOMDATATYPE && customType_ == customType ? custom_ : nullptr;
}

// The serial shares integer_ but under DA_ALIASLINK, so GetLong and GetLLong answer 0 for it.
void GeData::SetLinkSerial(LLONG serial) {
  Clear();
  type_ = DA_ALIASLINK;
  integer_ = serial;
}

LLONG GeData::GetLinkSerial() const { return type_ == DA_ALIASLINK ? integer_ : 0; }
