#include <new>

#include "c4d_basecontainer.h"
#include "c4d_baselist.h"
#include "c4d_memory.h"
#include "host/elements.h"

BaseContainer::BaseContainer() = default;
BaseContainer::BaseContainer(LONG id) : id_(id) {}
// A copy that cannot get memory stays empty; an assignment that cannot
// leaves the container as it was.
BaseContainer::BaseContainer(const BaseContainer& other) : id_(other.id_) {
  try {
    entries_ = other.entries_;
  } catch (const std::bad_alloc&) {
    entries_.clear();
  }
}

BaseContainer& BaseContainer::operator=(const BaseContainer& other) {
  if (this == &other) return *this;
  try {
    std::vector<std::pair<LONG, GeData>> entries(other.entries_);
    entries_.swap(entries);
    id_ = other.id_;
    index_.reset();
  } catch (const std::bad_alloc&) {
  }
  return *this;
}

BaseContainer::BaseContainer(BaseContainer&& other) noexcept
    : id_(other.id_), entries_(std::move(other.entries_)), index_(std::move(other.index_)) {
  other.entries_.clear();
}

BaseContainer& BaseContainer::operator=(BaseContainer&& other) noexcept {
  if (this != &other) {
    id_ = other.id_;
    entries_ = std::move(other.entries_);
    index_ = std::move(other.index_);
    other.entries_.clear();
  }
  return *this;
}

// Nesting of any depth is freed level by level: each container gives up its
// nested ones before it goes, so no destructor reaches below it.
BaseContainer::~BaseContainer() {
  BaseContainer* toFree = nullptr;
  ReleaseNested(&toFree);
  while (toFree) {
    BaseContainer* next = toFree->nextToFree_;
    toFree->ReleaseNested(&next);
    DeleteObj(toFree);
    toFree = next;
  }
}

void BaseContainer::ReleaseNested(BaseContainer** toFree) {
  for (auto& entry : entries_) {
    if (BaseContainer* nested = entry.second.ReleaseContainer()) {
      nested->nextToFree_ = *toFree;
      *toFree = nested;
    }
  }
}

LONG BaseContainer::GetId() const { return id_; }
void BaseContainer::SetId(LONG id) { id_ = id; }

namespace {

// Below this many entries a plain search is as quick as an index.
constexpr size_t kIndexedFrom = 16;

}  // namespace

GeData* BaseContainer::Find(LONG id) {
  if (entries_.size() < kIndexedFrom) return FindFromFront(id);
  if (!index_ && !MakeIndex()) return FindFromFront(id);
  const auto found = index_->find(id);
  return found == index_->end() ? nullptr : &entries_[found->second].second;
}

GeData* BaseContainer::FindFromFront(LONG id) {
  for (auto& entry : entries_)
    if (entry.first == id) return &entry.second;
  return nullptr;
}

// Without memory for the index the container is searched from the front.
bool BaseContainer::MakeIndex() {
  try {
    index_ = std::make_unique<std::unordered_map<LONG, size_t>>();
    for (size_t i = 0; i < entries_.size(); ++i) index_->emplace(entries_[i].first, i);
    return true;
  } catch (const std::bad_alloc&) {
    index_.reset();
    return false;
  }
}

const GeData* BaseContainer::Find(LONG id) const { return const_cast<BaseContainer*>(this)->Find(id); }

// Null when a new entry cannot get memory: setters then leave the container
// as it was.
GeData* BaseContainer::Slot(LONG id) {
  if (GeData* existing = Find(id)) return existing;
  try {
    entries_.emplace_back(id, GeData());
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  try {
    if (index_) index_->emplace(id, entries_.size() - 1);
  } catch (const std::bad_alloc&) {
    index_.reset();
  }
  return &entries_.back().second;
}

void BaseContainer::Store(LONG id, GeData&& value) {
  if (GeData* slot = Slot(id)) *slot = std::move(value);
}

Bool BaseContainer::GetBool(LONG id, Bool preset) const {
  const GeData* data = Find(id);
  return data && data->GetType() == DA_LONG ? data->GetBool() : preset;
}

LONG BaseContainer::GetLong(LONG id, LONG preset) const {
  const GeData* data = Find(id);
  return data && data->GetType() == DA_LONG ? data->GetLong() : preset;
}

Real BaseContainer::GetReal(LONG id, Real preset) const {
  const GeData* data = Find(id);
  return data && data->GetType() == DA_REAL ? data->GetReal() : preset;
}

LLONG BaseContainer::GetLLong(LONG id, LLONG preset) const {
  const GeData* data = Find(id);
  return data && (data->GetType() == DA_LLONG || data->GetType() == DA_LONG) ? data->GetLLong() : preset;
}

Vector BaseContainer::GetVector(LONG id, const Vector& preset) const {
  const GeData* data = Find(id);
  return data && data->GetType() == DA_VECTOR ? data->GetVector() : preset;
}

String BaseContainer::GetString(LONG id, const String& preset) const {
  const GeData* data = Find(id);
  return data && data->GetType() == DA_STRING ? data->GetString() : preset;
}

BaseContainer BaseContainer::GetContainer(LONG id) const {
  const GeData* data = Find(id);
  const BaseContainer* sub = data ? data->GetContainer() : nullptr;
  return sub ? *sub : BaseContainer();
}

BaseContainer* BaseContainer::GetContainerInstance(LONG id) {
  GeData* data = Find(id);
  return data ? data->GetContainer() : nullptr;
}

BaseList2D* BaseContainer::GetLink(LONG id, const BaseDocument* doc, LONG instanceOf) const {
  const GeData* data = Find(id);
  if (!data || data->GetType() != DA_ALIASLINK) return nullptr;
  BaseList2D* element = host::FindElement(data->GetLinkSerial());
  if (!element || element->GetDocument() != doc) return nullptr;
  if (instanceOf != 0 && !element->IsInstanceOf(instanceOf)) return nullptr;
  return element;
}

CustomDataType* BaseContainer::GetCustomDataType(LONG id, LONG customType) const {
  const GeData* data = Find(id);
  return data ? data->GetCustomDataType(customType) : nullptr;
}

const GeData* BaseContainer::GetDataPointer(LONG id) const { return Find(id); }

GeData BaseContainer::GetData(LONG id) const {
  const GeData* data = Find(id);
  return data ? *data : GeData();
}

void BaseContainer::SetBool(LONG id, Bool value) { Store(id, GeData(static_cast<LONG>(value ? TRUE : FALSE))); }
void BaseContainer::SetLong(LONG id, LONG value) { Store(id, GeData(value)); }
void BaseContainer::SetReal(LONG id, Real value) { Store(id, GeData(value)); }
void BaseContainer::SetLLong(LONG id, LLONG value) { Store(id, GeData(value)); }
void BaseContainer::SetVector(LONG id, const Vector& value) { Store(id, GeData(value)); }
void BaseContainer::SetString(LONG id, const String& value) { Store(id, GeData(value)); }
void BaseContainer::SetContainer(LONG id, const BaseContainer& value) { Store(id, GeData(value)); }

void BaseContainer::SetLink(LONG id, const BaseList2D* element) {
  GeData link;
  link.SetLinkSerial(element ? element->GetSerial() : 0);
  Store(id, std::move(link));
}

void BaseContainer::SetData(LONG id, const GeData& value) {
  if (value.GetType() == DA_NIL) return;
  if (GeData* slot = Slot(id)) *slot = value;
}

void BaseContainer::SetData(LONG id, GeData&& value) {
  if (value.GetType() == DA_NIL) return;
  Store(id, std::move(value));
}

Bool BaseContainer::RemoveData(LONG id) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->first == id) {
      entries_.erase(it);
      index_.reset();
      return TRUE;
    }
  }
  return FALSE;
}

void BaseContainer::FlushAll() {
  entries_.clear();
  index_.reset();
}

LONG BaseContainer::GetEntryCount() const { return static_cast<LONG>(entries_.size()); }

LONG BaseContainer::GetIndexId(LONG index) const {
  if (index < 0 || index >= GetEntryCount()) return 0;
  return entries_[static_cast<size_t>(index)].first;
}

GeData* BaseContainer::GetIndexData(LONG index) {
  if (index < 0 || index >= GetEntryCount()) return nullptr;
  return &entries_[static_cast<size_t>(index)].second;
}

const GeData* BaseContainer::GetIndexData(LONG index) const {
  return const_cast<BaseContainer*>(this)->GetIndexData(index);
}
