#include "MirrorMatcher.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace {

Real L1(const Vector& a, const Vector& b) { return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) + std::fabs(a.z - b.z); }

bool IsFinite(const Vector& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Beyond this a cell number is no longer exact enough to find neighbours.
constexpr double kLargestCell = 1e11;
// Rounding lets a position pass whose exact distance is a hair above the
// limit: the search looks a little further.
constexpr double kMargin = 1.001;

LLONG Bits(Real value) {
  const Real normalised = value + 0.0f;  // -0 and +0 match each other
  int32_t bits = 0;
  std::memcpy(&bits, &normalised, sizeof bits);
  return bits;
}

}  // namespace

size_t MirrorMatcher::CellHash::operator()(const Cell& cell) const {
  uint64_t h = static_cast<uint64_t>(cell.x) * 0x9E3779B97F4A7C15ull;
  h = (h ^ (h >> 29)) + static_cast<uint64_t>(cell.y) * 0xC2B2AE3D27D4EB4Full;
  h = (h ^ (h >> 31)) + static_cast<uint64_t>(cell.z) * 0x165667B19E3779F9ull;
  return static_cast<size_t>(h ^ (h >> 32));
}

LONG MirrorMatcher::FindFirstLiterally(const Vector* positions, LONG count, const Vector& point, Real distance) {
  for (LONG j = 0; j < count; ++j)
    if (L1(positions[j], point) <= distance) return j;
  return -1;
}

// Cells are four times the distance wide, so a point's neighbourhood touches
// one or two cells on each axis. Positions that are not finite never match and
// are left out. Shapes the grid cannot hold (huge coordinates, a distance that
// is not finite) are searched literally; a distance of 0 matches equal
// positions only, which are found by their exact coordinates.
// Without memory for the grid the search is literal: the same answers, slower.
MirrorMatcher::MirrorMatcher(const Vector* positions, LONG count, Real distance)
    : positions_(positions), count_(count), distance_(distance) {
  if (!positions || count <= 0 || !(distance >= 0) || !std::isfinite(distance)) return;
  try {
    File(distance == 0 ? Mode::Exact : Mode::Grid);
  } catch (const std::bad_alloc&) {
    mode_ = Mode::Literal;
    filed_.clear();
    runs_.clear();
  }
}

void MirrorMatcher::File(Mode mode) {
  mode_ = mode;
  cellSize_ = 4.0 * distance_;
  std::vector<std::pair<Cell, LONG>> cells;
  cells.reserve(static_cast<size_t>(count_));
  for (LONG j = 0; j < count_; ++j) {
    if (!IsFinite(positions_[j])) continue;
    Cell cell = ExactCell(positions_[j]), unused{};
    if (mode_ == Mode::Grid && !GridCell(positions_[j], 0, &cell, &unused)) {
      mode_ = Mode::Literal;
      return;
    }
    cells.push_back({cell, j});
  }
  std::sort(cells.begin(), cells.end(), [](const std::pair<Cell, LONG>& a, const std::pair<Cell, LONG>& b) {
    return a.first == b.first ? a.second < b.second : a.first < b.first;
  });
  filed_.reserve(cells.size());
  runs_.reserve(cells.size());
  for (size_t start = 0, end = 0; start < cells.size(); start = end) {
    while (end < cells.size() && cells[end].first == cells[start].first) filed_.push_back(cells[end++].second);
    runs_.emplace(cells[start].first, std::make_pair(static_cast<LONG>(start), static_cast<LONG>(end - start)));
  }
}

MirrorMatcher::Cell MirrorMatcher::ExactCell(const Vector& point) {
  return Cell{Bits(point.x), Bits(point.y), Bits(point.z)};
}

// The cells that the box of half-width margin around the point touches.
bool MirrorMatcher::GridCell(const Vector& point, Real margin, Cell* low, Cell* high) const {
  const double coords[3] = {point.x, point.y, point.z};
  LLONG* lows[3] = {&low->x, &low->y, &low->z};
  LLONG* highs[3] = {&high->x, &high->y, &high->z};
  for (int axis = 0; axis < 3; ++axis) {
    const double from = std::floor((coords[axis] - margin) / cellSize_);
    const double to = std::floor((coords[axis] + margin) / cellSize_);
    if (!(std::fabs(from) < kLargestCell && std::fabs(to) < kLargestCell)) return false;
    *lows[axis] = static_cast<LLONG>(from);
    *highs[axis] = static_cast<LLONG>(to);
  }
  return true;
}

LONG MirrorMatcher::FirstInCell(const Cell& cell, const Vector& point, LONG limit) const {
  const auto run = runs_.find(cell);
  if (run == runs_.end()) return -1;
  for (LONG k = run->second.first, end = k + run->second.second; k < end; ++k) {
    const LONG j = filed_[static_cast<size_t>(k)];
    if (limit >= 0 && j >= limit) break;
    if (L1(positions_[j], point) <= distance_) return j;
  }
  return -1;
}

LONG MirrorMatcher::FindFirst(const Vector& point) const {
  if (mode_ == Mode::Literal) return FindFirstLiterally(positions_, count_, point, distance_);
  if (!IsFinite(point)) return -1;
  return mode_ == Mode::Exact ? FirstInCell(ExactCell(point), point, -1) : FindInGrid(point);
}

LONG MirrorMatcher::FindInGrid(const Vector& point) const {
  Cell low{}, high{};
  if (!GridCell(point, static_cast<Real>(distance_ * kMargin), &low, &high))
    return FindFirstLiterally(positions_, count_, point, distance_);
  LONG best = -1;
  for (LLONG x = low.x; x <= high.x; ++x)
    for (LLONG y = low.y; y <= high.y; ++y)
      for (LLONG z = low.z; z <= high.z; ++z) {
        const LONG found = FirstInCell(Cell{x, y, z}, point, best);
        if (found >= 0) best = found;
      }
  return best;
}
