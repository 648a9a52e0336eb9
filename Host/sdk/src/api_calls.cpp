// The SDK's host functions as the plug-in calls them: each passes its
// arguments as C through its entry of the host table and its result back.
#include <type_traits>

#include "c4d.h"
#include "c4d_main_abi.h"
#include "kept_host_table.h"
#include "registered_description.h"

namespace {

using c4d_abi::Abi;

// Only the function-pointer specialization is defined, so Through of any other type does not
// compile.
template <class F>
struct Through;
template <class R, class... P>
struct Through<R (*)(P...)> {
  template <class Entry, class... A>
  static R Call(Entry entry, A&&... in) {
    // An R returned through a pointer is default-constructed here, and its address is passed as
    // the last C argument for the entry to fill; other results come back through Abi<R>::FromC,
    // and void results are dropped.
    if constexpr (c4d_abi::kReturnsThroughPointer<R>) {
      R result;
      entry(Abi<P>::ToC(in)..., Abi<R*>::ToC(&result));
      return result;
    } else if constexpr (std::is_void_v<R>) {
      entry(Abi<P>::ToC(in)...);
    } else {
      return Abi<R>::FromC(entry(Abi<P>::ToC(in)...));
    }
  }
};

const C4D_HostTable& Table() { return *sdk::HostTable(); }

}  // namespace

// Adds a leading comma only when there are arguments, so a call with none passes just the entry,
// or this.
#define C4D_MORE(...) __VA_OPT__(, ) __VA_ARGS__
// c4d_api_table.h, included after these definitions, expands them; a method passes this as its
// first C argument, typed by c4d_abi::FreeFunction of the member-function pointer.
#define C4D_METHOD(name, Class, method, Ret, params, arguments, qualifiers)                                \
  Ret Class::method params qualifiers {                                                                    \
    return Through<c4d_abi::FreeFunction<Ret(Class::*) params qualifiers>>::Call(Table().name,             \
                                                                                 this C4D_MORE arguments); \
  }
#define C4D_FUNCTION(name, function, Ret, params, arguments) \
  Ret function params { return Through<Ret(*) params>::Call(Table().name C4D_MORE arguments); }
#define C4D_CONSTRUCTOR(name, Class, params, arguments, qualifiers)                                     \
  Class::Class params qualifiers {                                                                      \
    Through<c4d_abi::FreeFunction<void(Class::*) params>>::Call(Table().name, this C4D_MORE arguments); \
  }
#define C4D_DESTRUCTOR(name, Class) \
  Class::~Class() { Through<void (*)(Class*)>::Call(Table().name, this); }
#define C4D_VALUE_DESTRUCTOR(name, Class) C4D_DESTRUCTOR(name, Class)
#define C4D_SERVICE(name, Ret, params)
#include "c4d_api_table.h"
