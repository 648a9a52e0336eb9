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

// Registrations as they cross the table: plain C records that begin with
// their size, texts as 16-bit code units that the host copies. A tag's
// instances come from allocate(allocatorContext).
extern "C" {
struct C4D_Text {
  const UWORD* units;
  LONG length;
};

typedef C4D_NodeData* (*C4D_NodeAllocator)(void* context);

struct C4D_TagRegistration {
  LONG size;
  LONG id;
  C4D_Text name;
  LONG info;
  C4D_NodeAllocator allocate;
  void* allocatorContext;
  C4D_Text description;
  C4D_Text icon;
  LONG diskLevel;
  const HostResource* resource;
};

struct C4D_DataTypeRegistration {
  LONG size;
  C4D_Text name;
  LONG info;
  C4D_CustomDataTypeClass* object;
  LONG diskLevel;
  const HostResource* resource;
};

struct C4D_CommandRegistration {
  LONG size;
  LONG id;
  C4D_Text name;
  LONG info;
  C4D_Text icon;
  C4D_Text help;
  C4D_CommandData* object;
  const HostResource* resource;
};
}
C4D_C_NAME(C4D_Text)
C4D_C_NAME(C4D_TagRegistration)
C4D_C_NAME(C4D_DataTypeRegistration)
C4D_C_NAME(C4D_CommandRegistration)

namespace c4d_abi {

// The allocation function of a tag registration, whose context is the tag's own.
inline C4D_NodeData* AllocateNode(void* allocator) {
  return reinterpret_cast<C4D_NodeData*>(reinterpret_cast<DataAllocator*>(allocator)());
}

// FNV-1a over the sizes and alignments of the types.
template <class... T>
constexpr ULONG LayoutStampOf() {
  ULONG stamp = 2166136261u;
  for (size_t value : {sizeof(T)..., alignof(T)...}) {
    stamp ^= static_cast<ULONG>(value);
    stamp *= 16777619u;
  }
  return stamp;
}

// What host and plug-in must lay out alike: the C structs that cross the
// table, the value classes a plug-in keeps in its own memory and the host
// fills, and the message records either side reads.
constexpr ULONG kLayoutStamp =
    LayoutStampOf<C4D_Vector, C4D_Matrix, C4D_Tangent, C4D_DescLevel, C4D_Text, C4D_TagRegistration,
                  C4D_DataTypeRegistration, C4D_CommandRegistration, Vector, Matrix, Tangent, DescLevel, DescID, String,
                  GeData, BaseContainer, BaseSelect, SimpleListView, HyperFile, Description, GeDialog, TranslationMaps,
                  TransMapData, TransPointInterData, TransWeldData, VariableChanged>();

}  // namespace c4d_abi

// The host's services for the code compiled into every plug-in: plain C
// function pointers, one for each entry of c4d_api_table.h, after the size
// of the table the host filled, its release and the layout stamp it was
// built with.
struct C4D_HostTable {
  LONG size;
  LONG release;
  ULONG layout;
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
