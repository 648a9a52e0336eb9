#ifndef C4D_MAIN_ABI_H
#define C4D_MAIN_ABI_H

#include "c4d_commanddata.h"
#include "c4d_customdatatype.h"
#include "c4d_gedialog.h"
#include "c4d_nodedata.h"

// What passes between the host and a plug-in library's c4d_main.
//
//   c4d_main(C4DPL_INIT_SYS, const C4D_HostTable* table, const char* pluginPath, nullptr)
//   c4d_main(C4DPL_INIT, ...)                     start
//   c4d_main(C4DPL_MESSAGE, (void*)(intptr_t) id, data, nullptr)
//   c4d_main(C4DPL_END, ...)                      end
enum : LONG {
  C4DPL_INIT_SYS = 1,
  C4DPL_INIT = 2,
  C4DPL_END = 3,
  C4DPL_INIT_VERSION = 4,
  C4DPL_MESSAGE = 6,
};

enum : LONG {
  C4DPL_RESULT_VERSION = 3,
  C4DPL_RESULT_UNKNOWN = -1,
  C4DPL_RESULT_REFUSED = -3,
  C4D_MINIMUM_RELEASE = 11000,
};

struct HostResource;

struct TagRegistration {
  LONG id;
  String name;
  LONG info;
  DataAllocator* allocator;
  String description;
  String icon;
  LONG diskLevel;
  const HostResource* resource;
};

struct DataTypeRegistration {
  String name;
  LONG info;
  CustomDataTypeClass* object;
  LONG diskLevel;
  const HostResource* resource;
};

struct CommandRegistration {
  LONG id;
  String name;
  LONG info;
  String icon;
  String help;
  CommandData* object;
  const HostResource* resource;
};

// The host's services for the code compiled into every plug-in.
struct C4D_HostTable {
  LONG size;
  LONG release;
  HostResource* (*LoadResource)(const char* pluginPath);
  void (*FreeResource)(HostResource* resource);
  Bool (*ResourceString)(const HostResource* resource, LONG id, String* text);
  Bool (*RegisterTag)(const TagRegistration* registration);
  Bool (*RegisterDataType)(const DataTypeRegistration* registration);
  Bool (*RegisterCommand)(const CommandRegistration* registration);
  // Adds the gadgets of the resource's dialog resource id to the dialog's layout.
  Bool (*LoadDialogResource)(const HostResource* resource, GeDialog* dialog, LONG id);
};

extern "C" C4D_API LONG c4d_main(LONG action, void* p1, void* p2, void* p3);
typedef LONG (*C4DMainFunction)(LONG action, void* p1, void* p2, void* p3);

#endif
