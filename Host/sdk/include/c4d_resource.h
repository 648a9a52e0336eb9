#ifndef C4D_RESOURCE_H
#define C4D_RESOURCE_H

#include "c4d_string.h"

struct HostResource;

// The plug-in's own resource: the numbered strings and other resources in the
// res folder of the plug-in's path.
class C4D_API GeResource {
 public:
  // Loads from the plug-in path given at system initialisation.
  Bool Init();
  void Free();
  String LoadString(LONG id) const;
  const HostResource* GetHandle() const { return handle_; }

 private:
  HostResource* handle_ = nullptr;
};

extern GeResource resource;

// The plug-in's numbered string; empty when the resource has none.
String GeLoadString(LONG id);

#endif
