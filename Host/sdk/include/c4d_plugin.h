#ifndef C4D_PLUGIN_H
#define C4D_PLUGIN_H

#include "c4d_customdatatype.h"
#include "c4d_nodedata.h"

// Hooks that every plug-in defines; c4d_main calls them.
Bool PluginStart();
void PluginEnd();
Bool PluginMessage(LONG id, void* data);

// Registration; each returns FALSE when the host refuses.
Bool RegisterTagPlugin(LONG id, const String& name, LONG info, DataAllocator* allocator, const String& description,
                       const String& icon, LONG disklevel);
// The id comes from the object's GetId; the host owns the object from now on,
// also when it refuses it. A null object fails.
Bool RegisterCustomDataTypePlugin(const String& name, LONG info, CustomDataTypeClass* object, LONG disklevel);

#endif
