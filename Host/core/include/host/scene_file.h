#ifndef HOST_SCENE_FILE_H
#define HOST_SCENE_FILE_H

#include <string>

#include "c4d_basedocument.h"
#include "host/hyperfile_io.h"

// What the headless host and its tests reach in the host library.
#pragma GCC visibility push(default)

namespace host {

// A document as HyperFile items: the object tree in pre-order, each object
// with its points and tags, each tag with its container; custom values are
// written by their data types inside blocks. Links keep the serial numbers of
// the saved elements and are resolved again after loading.
bool SaveDocument(BaseDocument* doc, Bytes* out, std::string* error);
// A new document (not yet open in the host), or null with the reason in
// *error when the data are truncated, corrupt or name unknown plug-in types.
BaseDocument* LoadDocument(const unsigned char* data, size_t size, std::string* error);

bool SaveDocumentFile(BaseDocument* doc, const std::string& path, std::string* error);
BaseDocument* LoadDocumentFile(const std::string& path, std::string* error);

}  // namespace host

#pragma GCC visibility pop

#endif
