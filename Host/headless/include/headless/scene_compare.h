#ifndef HEADLESS_SCENE_COMPARE_H
#define HEADLESS_SCENE_COMPARE_H

#include <string>

#include "host/hyperfile_io.h"

namespace headless {

// Whether two scene files hold the same items byte for byte, element serials
// aside: each file numbers its elements itself, so the LLONG items (in
// blocks too) of one must map one-to-one onto the other's. On a difference,
// *where names the first item that differs.
bool SameSceneFile(const host::Bytes& a, const host::Bytes& b, std::string* where);

}  // namespace headless

#endif
