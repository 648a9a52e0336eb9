#include "TransformChannels.h"

TransformChannels SplitMatrix(const Matrix& m) {
  TransformChannels channels;
  channels.pos = m.off;
  channels.rot = MatrixToHPB(m);
  channels.scale = Vector(Len(m.v1), Len(m.v2), Len(m.v3));
  return channels;
}

Matrix BuildMatrix(const TransformChannels& channels) {
  const Matrix rotation = HPBToMatrix(channels.rot);
  return Matrix(channels.pos, rotation.v1 * channels.scale.x, rotation.v2 * channels.scale.y,
                rotation.v3 * channels.scale.z);
}

Real& Component(Vector& v, LONG index) {
  switch (index) {
    case 0: return v.x;
    case 1: return v.y;
    default: return v.z;
  }
}

Real Component(const Vector& v, LONG index) {
  switch (index) {
    case 0: return v.x;
    case 1: return v.y;
    default: return v.z;
  }
}
