#include "GlobalMatrix.h"

Bool GlobalToLocal(const Matrix& frame, const Matrix& global, Matrix* local) {
  Matrix inverse;
  if (!InvertMatrix(frame, &inverse)) return FALSE;
  *local = inverse * global;
  return TRUE;
}

Bool SetGlobalMatrix(BaseObject* op, const Matrix& mg) {
  // The host's SetMg would write a transformation of zeros there.
  Matrix local;
  if (!GlobalToLocal(op->GetUpMg(), mg, &local)) return FALSE;
  op->SetMg(mg);
  return TRUE;
}
