#ifndef ODDMERE_GLOBAL_MATRIX_H
#define ODDMERE_GLOBAL_MATRIX_H

#include "c4d.h"

// A frame is a global matrix that other coordinates live in: a parent's for
// its children, a point object's own for its points. A frame with an axis
// scaled to zero has no finite inverse, and nothing global can be expressed
// in it.

// global in the coordinates of frame; FALSE, *local untouched, when frame has
// no finite inverse.
Bool GlobalToLocal(const Matrix& frame, const Matrix& global, Matrix* local);

// Sets op's global matrix. Under a parent without a finite inverse no local
// matrix gives mg: then FALSE, and op keeps its transformation.
Bool SetGlobalMatrix(BaseObject* op, const Matrix& mg);

#endif
