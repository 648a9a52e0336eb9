/*
 * Keeps an ordered list of description entries indexed by the id of each entry's first level, so
 * lookups and updates by DescID take one hash step. Entries come either from a tag plug-in's
 * resource, replacing the whole list, or from SetParameter, which overwrites a matching entry in
 * place or appends a new one.
 */
#include <unordered_map>
#include <utility>
#include <vector>

#include "c4d_description.h"
#include "host/description_resource.h"
#include "host/registry.h"

DescID::DescID(const DescLevel& first) : depth_(1) { levels_[0] = first; }

DescID::DescID(const DescLevel& first, const DescLevel& second) : depth_(2) {
  levels_[0] = first;
  levels_[1] = second;
}

const DescLevel& DescID::operator[](LONG pos) const {
  static const DescLevel none;
  // A position outside the depth gives a shared default level instead of failing.
  return pos >= 0 && pos < depth_ ? levels_[pos] : none;
}

bool operator==(const DescID& a, const DescID& b) {
  // Two ids are equal when their depths match and each level's id matches; other fields of a level
  // are not compared.
  if (a.depth_ != b.depth_) return false;
  for (LONG i = 0; i < a.depth_; ++i)
    if (a.levels_[i].id != b.levels_[i].id) return false;
  return true;
}

// Entries are known by the id of their first level, and found through an
// index of it: a description of ten thousand entries is built in linear time.
struct Description::Impl {
  std::vector<host::DescEntry> entries;
  std::unordered_map<LONG, size_t> positions;

  host::DescEntry* Find(const DescID& id) {
    const auto found = positions.find(id[0].id);
    return found == positions.end() ? nullptr : &entries[found->second];
  }

  host::DescEntry& Add(const DescID& id) {
    // Called only after Find failed, so the key is new and maps to the entry about to be appended.
    positions.emplace(id[0].id, entries.size());
    entries.emplace_back();
    return entries.back();
  }

  void Replace(std::vector<host::DescEntry> loaded) {
    entries = std::move(loaded);
    positions.clear();
    // If loaded entries share a first-level id, emplace keeps the first, so lookups reach the
    // earliest of them.
    for (size_t i = 0; i < entries.size(); ++i) positions.emplace(entries[i].id[0].id, i);
  }
};

Description::Description() : impl_(new Impl) {}
Description::~Description() { delete impl_; }

Bool Description::LoadDescription(const String& name) {
  for (const host::TagPlugin& plugin : host::Registry::Get().Tags()) {
    // Only the first tag plug-in with this description name and a resource is tried; a failed load
    // leaves the current entries untouched.
    if (plugin.values.description != name || !plugin.values.resource) continue;
    std::vector<host::DescEntry> entries;
    if (!host::LoadDescriptionResource(*plugin.values.resource, name, &entries, nullptr)) return FALSE;
    impl_->Replace(std::move(entries));
    return TRUE;
  }
  return FALSE;
}

Bool Description::SetParameter(const DescID& id, const BaseContainer& settings, const DescID& group) {
  if (group.GetDepth() > 0) {
    const host::DescEntry* parent = impl_->Find(group);
    // A group is accepted only when it already exists as an entry whose first level is of type
    // DTYPE_GROUP.
    if (!parent || parent->id[0].dtype != DTYPE_GROUP) return FALSE;
  }
  host::DescEntry* entry = impl_->Find(id);
  if (!entry) entry = &impl_->Add(id);
  entry->id = id;
  entry->settings = settings;
  entry->group = group;
  return TRUE;
}

LONG Description::GetEntryCount() const { return static_cast<LONG>(impl_->entries.size()); }

const DescID* Description::GetEntryId(LONG index) const {
  return index >= 0 && index < GetEntryCount() ? &impl_->entries[static_cast<size_t>(index)].id : nullptr;
}

const BaseContainer* Description::GetEntrySettings(LONG index) const {
  return index >= 0 && index < GetEntryCount() ? &impl_->entries[static_cast<size_t>(index)].settings : nullptr;
}

const DescID* Description::GetEntryGroup(LONG index) const {
  return index >= 0 && index < GetEntryCount() ? &impl_->entries[static_cast<size_t>(index)].group : nullptr;
}

const BaseContainer* Description::GetParameter(const DescID& id) const {
  const host::DescEntry* entry = impl_->Find(id);
  return entry ? &entry->settings : nullptr;
}

BaseContainer GetCustomDataTypeDefault(LONG dtype) {
  BaseContainer settings;
  settings.SetLong(DESC_CUSTOMGUI, dtype);
  settings.SetBool(DESC_ANIMATE, TRUE);
  settings.SetBool(DESC_REMOVEABLE, TRUE);
  return settings;
}
