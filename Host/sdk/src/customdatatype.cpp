/*
 * Gives CustomDataTypeClass a defaulted destructor defined out of line.
 */
#include "c4d_customdatatype.h"

CustomDataTypeClass::~CustomDataTypeClass() = default;
