#include "MirrorMatcher.h"

#include <cmath>

namespace {

Real L1(const Vector& a, const Vector& b) {
  return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) + std::fabs(a.z - b.z);
}

bool IsFinite(const Vector& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Beyond this a cell number no longer tells neighbouring cells apart.
constexpr double kLargestCell = 1e12;

}  // namespace

size_t MirrorMatcher::CellHash::operator()(const Cell& cell) const {
  size_t h = static_cast<size_t>(cell.x) * 0x9E3779B97F4A7C15ull;
  h ^= static_cast<size_t>(cell.y) + 0x7F4A7C15ull + (h << 6) + (h >> 2);
  h ^= static_cast<size_t>(cell.z) + 0x9E3779B9ull + (h << 6) + (h >> 2);
  return h;
}

LONG MirrorMatcher::FindFirstLiterally(const Vector* positions, LONG count, const Vector& point, Real distance) {
  for (LONG j = 0; j < count; ++j)
    if (L1(positions[j], point) <= distance) return j;
  return -1;
}

// Cells are twice the distance wide and a search looks one cell beyond the
// point's own on each side, so every position whose rounded distance passes
// lies in the 27 cells searched. Shapes the grid cannot hold (infinite or
// huge coordinates, distances that are not finite) are searched literally.
MirrorMatcher::MirrorMatcher(const Vector* positions, LONG count, Real distance)
    : positions_(positions), count_(count), distance_(distance) {
  if (!positions || count <= 0 || !(distance >= 0) || !std::isfinite(distance)) return;
  mode_ = distance == 0 ? Mode::Exact : Mode::Grid;
  cellSize_ = 2 * distance;
  for (LONG j = 0; j < count; ++j) {
    Cell cell{0, 0, 0};
    if (!IsFinite(positions[j])) continue;  // such a position never matches
    if (mode_ == Mode::Grid && !CellOf(positions[j], &cell)) {
      mode_ = Mode::Literal;
      cells_.clear();
      return;
    }
    if (mode_ == Mode::Exact) {
      // Positions that compare equal share a cell: -0 and +0 alike.
      const Vector& p = positions[j];
      cell = Cell{static_cast<LLONG>(std::hash<double>()(p.x + 0.0)), static_cast<LLONG>(std::hash<double>()(p.y + 0.0)),
                  static_cast<LLONG>(std::hash<double>()(p.z + 0.0))};
    }
    cells_[cell].push_back(j);
  }
}

bool MirrorMatcher::CellOf(const Vector& point, Cell* cell) const {
  const double x = std::floor(static_cast<double>(point.x) / cellSize_);
  const double y = std::floor(static_cast<double>(point.y) / cellSize_);
  const double z = std::floor(static_cast<double>(point.z) / cellSize_);
  if (!(std::fabs(x) < kLargestCell && std::fabs(y) < kLargestCell && std::fabs(z) < kLargestCell)) return false;
  *cell = Cell{static_cast<LLONG>(x), static_cast<LLONG>(y), static_cast<LLONG>(z)};
  return true;
}

LONG MirrorMatcher::FindFirst(const Vector& point) const {
  switch (mode_) {
    case Mode::Grid: return FindInGrid(point);
    case Mode::Exact: return FindExact(point);
    default: return FindFirstLiterally(positions_, count_, point, distance_);
  }
}

LONG MirrorMatcher::FindInGrid(const Vector& point) const {
  Cell centre{0, 0, 0};
  if (!IsFinite(point)) return -1;
  if (!CellOf(point, &centre)) return FindFirstLiterally(positions_, count_, point, distance_);
  LONG best = -1;
  for (LLONG dx = -1; dx <= 1; ++dx)
    for (LLONG dy = -1; dy <= 1; ++dy)
      for (LLONG dz = -1; dz <= 1; ++dz) {
        const auto found = cells_.find(Cell{centre.x + dx, centre.y + dy, centre.z + dz});
        if (found == cells_.end()) continue;
        for (LONG j : found->second) {
          if (best >= 0 && j >= best) break;
          if (L1(positions_[j], point) <= distance_) best = j;
        }
      }
  return best;
}

LONG MirrorMatcher::FindExact(const Vector& point) const {
  if (!IsFinite(point)) return -1;
  const Cell cell{static_cast<LLONG>(std::hash<double>()(point.x + 0.0)),
                  static_cast<LLONG>(std::hash<double>()(point.y + 0.0)),
                  static_cast<LLONG>(std::hash<double>()(point.z + 0.0))};
  const auto found = cells_.find(cell);
  if (found == cells_.end()) return -1;
  for (LONG j : found->second)
    if (L1(positions_[j], point) <= distance_) return j;
  return -1;
}
