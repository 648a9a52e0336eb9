#ifndef HOSTRUN_DEMO_H
#define HOSTRUN_DEMO_H

#include <string>

#include "c4d.h"
#include "headless/headless_host.h"

namespace hostrun {

// "(x, y, z)", each as %g prints it.
std::string Text(const Vector& v);

// A short scene that shows what the loaded plug-ins do; FALSE when a step failed.
bool RunDemo(headless::HeadlessHost& host);

// Quellary's morph controller blending a strip across the morph position,
// linearly and along a curve, and driven by an object's pitch.
bool MorphControllerDemo();

}  // namespace hostrun

#endif
