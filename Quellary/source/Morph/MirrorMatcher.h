#ifndef MIRROR_MATCHER_H
#define MIRROR_MATCHER_H

#include <unordered_map>
#include <utility>
#include <vector>

#include "c4d.h"

// Finds, for a point, the first of a set of positions within an L1 distance
// (|dx| + |dy| + |dz| <= distance, in single precision): the same answer as
// searching the positions from index 0 upwards, without visiting them all.
class MirrorMatcher {
 public:
  MirrorMatcher(const Vector* positions, LONG count, Real distance);
  // The smallest matching index, or -1.
  LONG FindFirst(const Vector& point) const;

  // The search from index 0 upwards, which the matcher must always agree with.
  static LONG FindFirstLiterally(const Vector* positions, LONG count, const Vector& point, Real distance);

 private:
  struct Cell {
    LLONG x, y, z;
    bool operator==(const Cell& other) const { return x == other.x && y == other.y && z == other.z; }
    bool operator<(const Cell& other) const {
      return x != other.x ? x < other.x : y != other.y ? y < other.y : z < other.z;
    }
  };
  struct CellHash {
    size_t operator()(const Cell& cell) const;
  };
  enum class Mode { Literal, Exact, Grid };

  // Files the positions by cell for the mode.
  void File(Mode mode);
  bool GridCell(const Vector& point, Real margin, Cell* low, Cell* high) const;
  static Cell ExactCell(const Vector& point);
  // The first match among the indices filed under cell, below limit; -1 if none.
  LONG FirstInCell(const Cell& cell, const Vector& point, LONG limit) const;
  LONG FindInGrid(const Vector& point) const;

  const Vector* positions_;
  LONG count_;
  Real distance_;
  double cellSize_ = 0;
  Mode mode_ = Mode::Literal;
  // The indices of the positions sorted by cell, then by index; each cell's
  // run in it by cell.
  std::vector<LONG> filed_;
  std::unordered_map<Cell, std::pair<LONG, LONG>, CellHash> runs_;
};

#endif
