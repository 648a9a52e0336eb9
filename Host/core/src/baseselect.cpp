#include <algorithm>

#include "c4d_baseselect.h"
#include "c4d_memory.h"

BaseSelect* BaseSelect::Alloc() { return NewObj<BaseSelect>(); }
void BaseSelect::Free(BaseSelect*& select) { DeleteObj(select); }

BaseSelect::BaseSelect() = default;
BaseSelect::~BaseSelect() = default;

Bool BaseSelect::Select(LONG index) { return SelectAll(index, index); }

Bool BaseSelect::SelectAll(LONG first, LONG last) {
  if (first > last) return FALSE;
  // Merge with every run that overlaps or touches [first, last].
  auto begin = std::lower_bound(runs_.begin(), runs_.end(), first,
                                [](const std::pair<LONG, LONG>& run, LONG value) { return run.second + 1LL < value; });
  auto end = begin;
  LONG low = first, high = last;
  while (end != runs_.end() && static_cast<LLONG>(end->first) <= static_cast<LLONG>(last) + 1) {
    low = std::min(low, end->first);
    high = std::max(high, end->second);
    ++end;
  }
  begin = runs_.erase(begin, end);
  runs_.insert(begin, {low, high});
  return TRUE;
}

Bool BaseSelect::Deselect(LONG index) {
  for (auto it = runs_.begin(); it != runs_.end(); ++it) {
    if (index < it->first || index > it->second) continue;
    const std::pair<LONG, LONG> run = *it;
    it = runs_.erase(it);
    if (index < run.second) it = runs_.insert(it, {index + 1, run.second});
    if (run.first < index) runs_.insert(it, {run.first, index - 1});
    return TRUE;
  }
  return FALSE;
}

Bool BaseSelect::DeselectAll() {
  runs_.clear();
  return TRUE;
}

Bool BaseSelect::IsSelected(LONG index) const {
  auto it = std::upper_bound(runs_.begin(), runs_.end(), index,
                             [](LONG value, const std::pair<LONG, LONG>& run) { return value < run.first; });
  return it != runs_.begin() && index <= std::prev(it)->second;
}

LONG BaseSelect::GetCount() const {
  LLONG count = 0;
  for (const auto& run : runs_) count += static_cast<LLONG>(run.second) - run.first + 1;
  return static_cast<LONG>(std::min<LLONG>(count, 0x7FFFFFFF));
}

Bool BaseSelect::GetRange(LONG segment, LONG* first, LONG* last) const {
  if (segment < 0 || segment >= static_cast<LONG>(runs_.size()) || !first || !last) return FALSE;
  *first = runs_[static_cast<size_t>(segment)].first;
  *last = runs_[static_cast<size_t>(segment)].second;
  return TRUE;
}

Bool BaseSelect::CopyTo(BaseSelect* destination) const {
  if (!destination) return FALSE;
  destination->runs_ = runs_;
  return TRUE;
}
