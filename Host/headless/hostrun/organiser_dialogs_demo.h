#ifndef HOSTRUN_ORGANISER_DIALOGS_DEMO_H
#define HOSTRUN_ORGANISER_DIALOGS_DEMO_H

namespace hostrun {

// Brimwick's dialogs driven as the user would, with scripted answers to
// their modal entries; each is FALSE when a step failed.
// Structure names given to objects, then objects selected by expressions.
bool NamesDemo();
// Layers made, one hidden by its column button, the scene saved and loaded again.
bool LayerDialogDemo();
// A pose captured, its joints moved and the pose set again.
bool PoseDialogDemo();

}  // namespace hostrun

#endif
