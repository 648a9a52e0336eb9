/*
 * BaseContainer holds GeData values under LONG ids, in the order they were first set, inside a
 * C4D_ContainerData that exists only once something is stored. Setters go through Slot, which
 * finds or appends an entry, and lookups switch from a linear search to a hash index in large
 * containers. Each path that allocates catches std::bad_alloc and leaves the container as it was.
 * Destruction frees nested containers of any depth without recursion, chaining them through
 * nextToFree.
 */
#include <memory>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "c4d_basecontainer.h"
#include "c4d_baselist.h"
#include "c4d_memory.h"
#include "host/elements.h"

struct C4D_ContainerData {
  LONG id = 0;
  // Positions here are what GetIndexId and GetIndexData count and what index maps ids to.
  std::vector<std::pair<LONG, GeData>> entries;
  // Positions by id, made on the first lookup in a large container so that
  // containers of many entries are not searched from the front every time.
  std::unique_ptr<std::unordered_map<LONG, size_t>> index;
  // Links the nested containers being freed, so that freeing needs no stack
  // and no memory.
  BaseContainer* nextToFree = nullptr;
};

C4D_ContainerData& BaseContainer::Data() {
  // Throws std::bad_alloc when the data cannot be made, so every caller wraps it in a try.
  if (!data_) data_ = new C4D_ContainerData();
  return *data_;
}

BaseContainer::BaseContainer() = default;

// Without memory the container keeps no id: a failed construction is empty.
BaseContainer::BaseContainer(LONG id) {
  // Id 0 is what GetId reports without data, so it needs no allocation.
  if (id != 0) SetId(id);
}

// A copy that cannot get memory stays empty; an assignment that cannot
// leaves the container as it was.
BaseContainer::BaseContainer(const BaseContainer& other) {
  // An empty source gives an empty copy without allocating.
  if (!other.data_) return;
  try {
    // The index is not copied; the copy builds its own on its first large lookup.
    data_ = new C4D_ContainerData{other.data_->id, other.data_->entries, nullptr, nullptr};
  } catch (const std::bad_alloc&) {
    data_ = nullptr;
  }
}

BaseContainer& BaseContainer::operator=(const BaseContainer& other) {
  if (this == &other) return *this;
  try {
    // The new data are made before data_ changes, so a throw leaves this container untouched;
    // after the swap, copy's destructor frees the old data.
    BaseContainer copy;
    if (other.data_) copy.data_ = new C4D_ContainerData{other.data_->id, other.data_->entries, nullptr, nullptr};
    std::swap(data_, copy.data_);
  } catch (const std::bad_alloc&) {
  }
  return *this;
}

BaseContainer::BaseContainer(BaseContainer&& other) noexcept : data_(other.data_) { other.data_ = nullptr; }

BaseContainer& BaseContainer::operator=(BaseContainer&& other) noexcept {
  if (this != &other) {
    // old takes this container's data and frees them when the block ends; the swap then gives this
    // container other's data and leaves other empty.
    BaseContainer old(std::move(*this));
    std::swap(data_, other.data_);
  }
  return *this;
}

// Nesting of any depth is freed level by level: each container gives up its
// nested ones before it goes, so no destructor reaches below it.
BaseContainer::~BaseContainer() {
  if (!data_) return;
  // Example: A holds B, which holds C. ReleaseNested on A pushes B; the loop takes B, pushes C in
  // front of B's successor, deletes B (now holding no containers), then takes C.
  BaseContainer* toFree = nullptr;
  ReleaseNested(&toFree);
  while (toFree) {
    // Read before ReleaseNested, which pushes B's nested containers in front of it, and before B
    // and its link field are deleted.
    BaseContainer* next = toFree->data_->nextToFree;
    toFree->ReleaseNested(&next);
    DeleteObj(toFree);
    toFree = next;
  }
  delete data_;
}

// Each nested container is pushed on the front of *toFree through its own nextToFree, so the
// pending ones form a stack that needs no memory.
void BaseContainer::ReleaseNested(BaseContainer** toFree) {
  for (auto& entry : data_->entries) {
    BaseContainer* nested = entry.second.ReleaseContainer();
    if (!nested) continue;
    // An empty container holds nothing to free below it.
    if (!nested->data_) {
      DeleteObj(nested);
      continue;
    }
    nested->data_->nextToFree = *toFree;
    *toFree = nested;
  }
}

LONG BaseContainer::GetId() const { return data_ ? data_->id : 0; }

void BaseContainer::SetId(LONG id) {
  try {
    Data().id = id;
  } catch (const std::bad_alloc&) {
  }
}

namespace {

// Below this many entries a plain search is as quick as an index.
constexpr size_t kIndexedFrom = 16;

}  // namespace

GeData* BaseContainer::Find(LONG id) {
  if (!data_) return nullptr;
  // Below kIndexedFrom entries the search is linear; from then on the first lookup builds the
  // index and later ones use it.
  if (data_->entries.size() < kIndexedFrom) return FindFromFront(id);
  if (!data_->index && !MakeIndex()) return FindFromFront(id);
  const auto found = data_->index->find(id);
  return found == data_->index->end() ? nullptr : &data_->entries[found->second].second;
}

GeData* BaseContainer::FindFromFront(LONG id) {
  for (auto& entry : data_->entries)
    if (entry.first == id) return &entry.second;
  return nullptr;
}

// Without memory for the index the container is searched from the front.
bool BaseContainer::MakeIndex() {
  try {
    data_->index = std::make_unique<std::unordered_map<LONG, size_t>>();
    // emplace keeps an id's first position, the same entry FindFromFront would return.
    for (size_t i = 0; i < data_->entries.size(); ++i) data_->index->emplace(data_->entries[i].first, i);
    return true;
  } catch (const std::bad_alloc&) {
    data_->index.reset();
    return false;
  }
}

// The non-const Find may build the index, which changes only the lookup cache, not the entries.
const GeData* BaseContainer::Find(LONG id) const { return const_cast<BaseContainer*>(this)->Find(id); }

// Null when a new entry cannot get memory: setters then leave the container
// as it was.
GeData* BaseContainer::Slot(LONG id) {
  if (GeData* existing = Find(id)) return existing;
  try {
    // Appending can reallocate the vector, so GeData pointers from earlier Find calls may no
    // longer be valid.
    Data().entries.emplace_back(id, GeData());
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  // The appended entry stays even if the index cannot record it; dropping the index makes the next
  // large lookup rebuild it from all entries.
  try {
    if (data_->index) data_->index->emplace(id, data_->entries.size() - 1);
  } catch (const std::bad_alloc&) {
    data_->index.reset();
  }
  return &data_->entries.back().second;
}
void BaseContainer::Store(LONG id, GeData&& value) {
  if (GeData* slot = Slot(id)) *slot = std::move(value);
}

Bool BaseContainer::GetBool(LONG id, Bool preset) const {
  const GeData* data = Find(id);
  // SetBool stores a DA_LONG, so any DA_LONG entry reads as a Bool; a missing entry or one of
  // another type gives preset.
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
  // An entry stored with SetLong is also read as an LLONG.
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
  // A copy, or an empty container when the id is missing or holds no container;
  // GetContainerInstance points into the stored one instead.
  return sub ? *sub : BaseContainer();
}

BaseContainer* BaseContainer::GetContainerInstance(LONG id) {
  GeData* data = Find(id);
  return data ? data->GetContainer() : nullptr;
}

BaseList2D* BaseContainer::GetLink(LONG id, const BaseDocument* doc, LONG instanceOf) const {
  const GeData* data = Find(id);
  if (!data || data->GetType() != DA_ALIASLINK) return nullptr;
  // Links hold a serial, not a pointer: an element no longer registered, one of another document,
  // or one not of instanceOf when that is non-zero gives null.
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
  // A null element is stored as serial 0.
  link.SetLinkSerial(element ? element->GetSerial() : 0);
  Store(id, std::move(link));
}

void BaseContainer::SetData(LONG id, const GeData& value) {
  // A DA_NIL value neither adds an entry nor overwrites an existing one.
  if (value.GetType() == DA_NIL) return;
  if (GeData* slot = Slot(id)) *slot = value;
}

void BaseContainer::SetData(LONG id, GeData&& value) {
  if (value.GetType() == DA_NIL) return;
  Store(id, std::move(value));
}

Bool BaseContainer::RemoveData(LONG id) {
  if (!data_) return FALSE;
  auto& entries = data_->entries;
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (it->first == id) {
      // Only the first entry with the id goes; the index is dropped because the positions after it
      // shift down by one.
      entries.erase(it);
      data_->index.reset();
      return TRUE;
    }
  }
  return FALSE;
}

void BaseContainer::FlushAll() {
  if (!data_) return;
  // The id and the data block stay; only the entries and the index go.
  data_->entries.clear();
  data_->index.reset();
}

LONG BaseContainer::GetEntryCount() const { return data_ ? static_cast<LONG>(data_->entries.size()) : 0; }

LONG BaseContainer::GetIndexId(LONG index) const {
  // Out-of-range positions give id 0, the same as an entry stored under id 0.
  if (index < 0 || index >= GetEntryCount()) return 0;
  return data_->entries[static_cast<size_t>(index)].first;
}

GeData* BaseContainer::GetIndexData(LONG index) {
  if (index < 0 || index >= GetEntryCount()) return nullptr;
  return &data_->entries[static_cast<size_t>(index)].second;
}

const GeData* BaseContainer::GetIndexData(LONG index) const {
  return const_cast<BaseContainer*>(this)->GetIndexData(index);
}
