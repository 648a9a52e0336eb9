#ifndef TORSANDI_TRANSFORM_CHANNELS_H
#define TORSANDI_TRANSFORM_CHANNELS_H

#include "c4d.h"

// A transformation as nine channels: position, heading-pitch-bank (radians)
// and the lengths of the three axes.
struct TransformChannels {
  Vector pos;
  Vector rot;
  Vector scale;
};

// The channels of a (global) matrix: its offset, MatrixToHPB and axis lengths.
TransformChannels SplitMatrix(const Matrix& m);
// The matrix of HPBToMatrix(rot), moved to pos, its axes scaled by scale; so
// its axes are orthogonal whatever matrix the channels came from.
Matrix BuildMatrix(const TransformChannels& channels);

#endif
