#ifndef HOSTRUN_EVERY_TAG_SCENE_H
#define HOSTRUN_EVERY_TAG_SCENE_H

#include <string>

namespace hostrun {

// A new active document with every registered tag on a null, a point object
// and a spline.
void EveryTagScene();

// Saves every open document as <folder>/<prefix>-<n>.scene, n from 1; the
// number saved, with the reason for each failure on stderr.
int SaveAllDocuments(const std::string& folder, const std::string& prefix);

}  // namespace hostrun

#endif
