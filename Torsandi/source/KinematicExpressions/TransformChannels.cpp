/*
 * Converts a matrix to position, HPB and axis-length channels and back; as lengths are never
 * negative, a rebuilt matrix never mirrors an axis.
 */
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
