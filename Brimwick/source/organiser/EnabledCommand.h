#ifndef BRIMWICK_ENABLED_COMMAND_H
#define BRIMWICK_ENABLED_COMMAND_H

#include "c4d.h"

// The base of every Brimwick command: enabled whatever the document, also none.
class CEnabledCommand : public CommandData {
 public:
  LONG GetState(BaseDocument* doc) override;
};

#endif
