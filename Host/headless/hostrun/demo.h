#ifndef HOSTRUN_DEMO_H
#define HOSTRUN_DEMO_H

#include "headless/headless_host.h"

namespace hostrun {

// A short scene that shows what the loaded plug-ins do; FALSE when a step failed.
bool RunDemo(headless::HeadlessHost& host);

}  // namespace hostrun

#endif
