#ifndef MIRROR_MATCHER_H
#define MIRROR_MATCHER_H

#include <unordered_map>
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
  };
  struct CellHash {
    size_t operator()(const Cell& cell) const;
  };
  enum class Mode { Literal, Exact, Grid };

  bool CellOf(const Vector& point, Cell* cell) const;
  LONG FindInGrid(const Vector& point) const;
  LONG FindExact(const Vector& point) const;

  const Vector* positions_;
  LONG count_;
  Real distance_;
  Real cellSize_ = 0;
  Mode mode_ = Mode::Literal;
  // Indices of the positions in each cell, ascending.
  std::unordered_map<Cell, std::vector<LONG>, CellHash> cells_;
};

#endif
