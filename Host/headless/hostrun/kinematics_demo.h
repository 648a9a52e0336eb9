#ifndef HOSTRUN_KINEMATICS_DEMO_H
#define HOSTRUN_KINEMATICS_DEMO_H

namespace hostrun {

// Torsandi's five tags at work on one small scene, evaluated once: an aim,
// a clamp, a driven transformation, an average and a spline point; FALSE
// when a tag could not be made.
bool KinematicsDemo();

}  // namespace hostrun

#endif
