/*
 * Stores a selection of indices as sorted, disjoint runs that never touch, allocated only on the
 * first selection; readers treat missing data as an empty selection. Selecting merges the new
 * range with every run it overlaps or touches, and deselecting splits the run that holds the
 * index.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "c4d_baseselect.h"
#include "c4d_memory.h"

// Ascending runs of selected indices, first and last.
struct C4D_SelectData {
  std::vector<std::pair<LONG, LONG>> runs;
};

namespace {

const std::vector<std::pair<LONG, LONG>>& Runs(const C4D_SelectData* data) {
  static const std::vector<std::pair<LONG, LONG>> none;
  return data ? data->runs : none;
}

}  // namespace

C4D_SelectData& BaseSelect::Data() {
  if (!data_) data_ = new C4D_SelectData();
  return *data_;
}

BaseSelect* BaseSelect::Alloc() { return NewObj<BaseSelect>(); }
void BaseSelect::Free(BaseSelect*& select) { DeleteObj(select); }

BaseSelect::BaseSelect() = default;
BaseSelect::~BaseSelect() { delete data_; }

Bool BaseSelect::Select(LONG index) { return SelectAll(index, index); }

Bool BaseSelect::SelectAll(LONG first, LONG last) {
  if (first > last) return FALSE;
  auto& runs = Data().runs;
  // Merge with every run that overlaps or touches [first, last].
  auto begin = std::lower_bound(runs.begin(), runs.end(), first,
                                [](const std::pair<LONG, LONG>& run, LONG value) { return run.second + 1LL < value; });
  auto end = begin;
  LONG low = first, high = last;
  // Example: runs (0,2) and (5,7) with SelectAll(3,4) take in both runs and leave the single run
  // (0,7).
  while (end != runs.end() && static_cast<LLONG>(end->first) <= static_cast<LLONG>(last) + 1) {
    low = std::min(low, end->first);
    high = std::max(high, end->second);
    ++end;
  }
  begin = runs.erase(begin, end);
  runs.insert(begin, {low, high});
  return TRUE;
}

Bool BaseSelect::Deselect(LONG index) {
  if (!data_) return FALSE;
  auto& runs = data_->runs;
  for (auto it = runs.begin(); it != runs.end(); ++it) {
    if (index < it->first || index > it->second) continue;
    const std::pair<LONG, LONG> run = *it;
    it = runs.erase(it);
    // Example: deselecting 5 from (3,8) leaves (3,4) and (6,8); the upper part is inserted first
    // so the lower one lands before it and order is kept.
    if (index < run.second) it = runs.insert(it, {index + 1, run.second});
    if (run.first < index) runs.insert(it, {run.first, index - 1});
    return TRUE;
  }
  return FALSE;
}

Bool BaseSelect::DeselectAll() {
  if (data_) data_->runs.clear();
  return TRUE;
}

Bool BaseSelect::IsSelected(LONG index) const {
  const auto& runs = Runs(data_);
  auto it = std::upper_bound(runs.begin(), runs.end(), index,
                             [](LONG value, const std::pair<LONG, LONG>& run) { return value < run.first; });
  // The candidate is the last run starting at or before index; index is selected when it is no
  // greater than that run's end.
  return it != runs.begin() && index <= std::prev(it)->second;
}

LONG BaseSelect::GetCount() const {
  LLONG count = 0;
  for (const auto& run : Runs(data_)) count += static_cast<LLONG>(run.second) - run.first + 1;
  // Summed in 64 bits and clamped to the largest LONG.
  return static_cast<LONG>(std::min<LLONG>(count, 0x7FFFFFFF));
}

Bool BaseSelect::GetRange(LONG segment, LONG* first, LONG* last) const {
  const auto& runs = Runs(data_);
  if (segment < 0 || segment >= static_cast<LONG>(runs.size()) || !first || !last) return FALSE;
  *first = runs[static_cast<size_t>(segment)].first;
  *last = runs[static_cast<size_t>(segment)].second;
  return TRUE;
}

Bool BaseSelect::CopyTo(BaseSelect* destination) const {
  if (!destination) return FALSE;
  if (destination != this) destination->Data().runs = Runs(data_);
  return TRUE;
}
