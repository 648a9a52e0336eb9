#ifndef HOSTRUN_ORGANISER_DEMO_H
#define HOSTRUN_ORGANISER_DEMO_H

namespace hostrun {

// A scene tree folded, unfolded, hidden and shown branch by branch with
// Brimwick's commands, blocking tags stopping the walk; FALSE when a step failed.
bool OrganiserDemo();
// Brimwick's Unicode-name dialog driven as the user would; FALSE when a step failed.
bool UnicodeNameDemo();

}  // namespace hostrun

#endif
