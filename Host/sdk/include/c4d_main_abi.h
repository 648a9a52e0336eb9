#ifndef C4D_MAIN_ABI_H
#define C4D_MAIN_ABI_H

#include "c4d.h"
#include "c4d_api_abi.h"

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

// Registrations as they cross the table: the strings are the plug-in's,
// the host copies what it keeps.
extern "C" {
struct C4D_TagRegistration {
  LONG id;
  const C4D_String* name;
  LONG info;
  C4D_NodeData* (*allocator)();
  const C4D_String* description;
  const C4D_String* icon;
  LONG diskLevel;
  const HostResource* resource;
};

struct C4D_DataTypeRegistration {
  const C4D_String* name;
  LONG info;
  C4D_CustomDataTypeClass* object;
  LONG diskLevel;
  const HostResource* resource;
};

struct C4D_CommandRegistration {
  LONG id;
  const C4D_String* name;
  LONG info;
  const C4D_String* icon;
  const C4D_String* help;
  C4D_CommandData* object;
  const HostResource* resource;
};
}

// The host's services for the code compiled into every plug-in: plain C
// function pointers, one for each entry of c4d_api_table.h, after the size
// of the table the host filled and its release.
struct C4D_HostTable {
  LONG size;
  LONG release;
#define C4D_METHOD(name, Class, method, Ret, params, arguments, qualifiers) \
  c4d_abi::Entry<Ret(Class::*) params qualifiers> name;
#define C4D_FUNCTION(name, function, Ret, params, arguments) c4d_abi::Entry<Ret(*) params> name;
#define C4D_CONSTRUCTOR(name, Class, params, arguments, qualifiers) c4d_abi::Entry<void(Class::*) params> name;
#define C4D_DESTRUCTOR(name, Class) c4d_abi::Entry<void (Class::*)()> name;
#define C4D_VALUE_DESTRUCTOR(name, Class) c4d_abi::Entry<void (Class::*)()> name;
#define C4D_SERVICE(name, Ret, params) Ret(*name) params;
#include "c4d_api_table.h"
};

static_assert(std::is_standard_layout_v<C4D_HostTable> && std::is_trivial_v<C4D_HostTable>,
              "the host table is a plain C struct");

extern "C" C4D_PLUGIN_ENTRY LONG c4d_main(LONG action, void* p1, void* p2, void* p3);
typedef LONG (*C4DMainFunction)(LONG action, void* p1, void* p2, void* p3);

#endif
