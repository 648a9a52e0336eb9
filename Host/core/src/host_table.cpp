#include "host/host_table.h"

#include <new>
#include <tuple>
#include <type_traits>
#include <utility>

#include "host/dialogs.h"
#include "host/registry.h"
#include "host/resources.h"
#include "registered_description.h"

namespace host {
namespace {

using c4d_abi::Abi;

template <class R>
struct CReturn {
  using type = typename Abi<R>::C;
};
template <>
struct CReturn<void> {
  using type = void;
};

// No exception crosses the table, whose caller is C. A failed call (out of
// memory above all) answers null, FALSE or 0, its own object for an
// assignment, or an empty value for another reference, and leaves a result
// object as it was.
template <class R, class Self = void, class... Rest>
constexpr bool kAnswersItself =
    std::is_reference_v<R>&& std::is_same_v<std::decay_t<std::remove_pointer_t<Self>>, std::decay_t<R>>;

template <class R, class... P>
typename CReturn<R>::type FailedResult(typename Abi<P>::C... in) {
  if constexpr (kAnswersItself<R, P...>) {
    return std::get<0>(std::forward_as_tuple(in...));
  } else if constexpr (std::is_reference_v<R>) {
    static_assert(std::is_const_v<std::remove_reference_t<R>>, "only a constant value can stand for a result");
    static const std::decay_t<R> empty{};
    return Abi<R>::ToC(empty);
  } else if constexpr (!std::is_void_v<R>) {
    return typename Abi<R>::C{};
  }
}

// The table entry of the C++ function f: the arguments come in as C, f's
// result goes back as C, a class value into the caller's object.
template <class F, F f, bool out = false>
struct CEntry;

template <class R, class... P, R (*f)(P...)>
struct CEntry<R (*)(P...), f, false> {
  static typename CReturn<R>::type Call(typename Abi<P>::C... in) {
    try {
      if constexpr (std::is_void_v<R>)
        f(Abi<P>::FromC(in)...);
      else
        return Abi<R>::ToC(f(Abi<P>::FromC(in)...));
    } catch (...) {
      return FailedResult<R, P...>(in...);
    }
  }
};

template <class R, class... P, R (*f)(P...)>
struct CEntry<R (*)(P...), f, true> {
  static void Call(typename Abi<P>::C... in, typename Abi<R*>::C result) {
    try {
      *Abi<R*>::FromC(result) = f(Abi<P>::FromC(in)...);
    } catch (...) {
    }
  }
};

template <class F, F f>
struct EntryOf;
template <class R, class... P, R (*f)(P...)>
struct EntryOf<R (*)(P...), f> {
  static constexpr auto value = &CEntry<R (*)(P...), f, c4d_abi::kReturnsThroughPointer<R>>::Call;
};

// A member function as a function of its object.
template <class Sig, Sig m>
struct Method;
#define HOST_METHOD_OF(qualifiers, Self)                                                \
  template <class C, class R, class... P, R (C::*m)(P...) qualifiers>                   \
  struct Method<R (C::*)(P...) qualifiers, m> {                                         \
    static R Invoke(Self* self, P... in) { return (self->*m)(std::forward<P>(in)...); } \
  };
HOST_METHOD_OF(, C)
HOST_METHOD_OF(const, const C)
HOST_METHOD_OF(noexcept, C)
HOST_METHOD_OF(const noexcept, const C)
#undef HOST_METHOD_OF

template <class Sig>
struct Construction;
template <class C, class... P>
struct Construction<void (C::*)(P...)> {
  // A failed construction leaves an empty object, which the plug-in can use
  // and destroy as any other.
  static void Invoke(C* self, P... in) {
    try {
      new (self) C(std::forward<P>(in)...);
    } catch (...) {
      new (self) C();
    }
  }
};

// The plug-in's own destructor runs after this one; a value class is left
// empty for it, so that its members own nothing when it destroys them.
template <class C, bool leaveEmpty>
struct Destruction {
  static void Invoke(C* self) {
    self->C::~C();
    if constexpr (leaveEmpty) new (self) C();
  }
};

// The services that have no SDK method of their own.
namespace service {

HostResource* LoadResource(const char* path) { return host::LoadResource(path); }
void FreeResource(HostResource* resource) { host::FreeResource(resource); }
Bool ResourceString(const HostResource* resource, LONG id, C4D_String* text) {
  return host::ResourceString(resource, id, Abi<String*>::FromC(text));
}

String FromText(const C4D_Text& text) {
  String result;
  result.SetUcBlock(text.units, text.length);
  return result;
}

// A record shorter than the host's lacks fields the host would read.
template <class Record>
bool Complete(const Record* in) {
  return in && in->size >= static_cast<LONG>(sizeof(Record));
}

Bool RegisterTag(const C4D_TagRegistration* in) {
  if (!Complete(in)) return FALSE;
  return Registry::Get().RegisterTag(
      TagRegistration{in->id, FromText(in->name), in->info, TagAllocator{in->allocate, in->allocatorContext},
                      FromText(in->description), FromText(in->icon), in->diskLevel, in->resource});
}

// The registry owns the object from the call on, also when memory runs out
// before it could keep it or the record cannot be read.
template <class Object, class Register>
Bool RegisterOwned(Object* object, bool complete, Register add) {
  try {
    if (complete) return add(object);
  } catch (const std::bad_alloc&) {
  }
  DeleteObj(object);
  return FALSE;
}

Bool RegisterDataType(const C4D_DataTypeRegistration* in) {
  if (!in) return FALSE;
  return RegisterOwned(Abi<CustomDataTypeClass*>::FromC(in->object), Complete(in), [in](CustomDataTypeClass* object) {
    return Registry::Get().RegisterDataType(
        DataTypeRegistration{FromText(in->name), in->info, object, in->diskLevel, in->resource});
  });
}

Bool RegisterCommand(const C4D_CommandRegistration* in) {
  if (!in) return FALSE;
  return RegisterOwned(Abi<CommandData*>::FromC(in->object), Complete(in), [in](CommandData* object) {
    return Registry::Get().RegisterCommand(CommandRegistration{in->id, FromText(in->name), in->info, FromText(in->icon),
                                                               FromText(in->help), object, in->resource});
  });
}

Bool LoadDialogResource(const HostResource* resource, C4D_GeDialog* dialog, LONG id) {
  return LoadDialogGadgets(Abi<GeDialog*>::FromC(dialog), resource, id);
}

// A service's entry: C already, and failing as the others do.
template <class F, F f>
struct GuardedService;
template <class R, class... C, R (*f)(C...)>
struct GuardedService<R (*)(C...), f> {
  static R Call(C... in) {
    try {
      return f(in...);
    } catch (...) {
      if constexpr (!std::is_void_v<R>) return R{};
    }
  }
};

}  // namespace service
}  // namespace

C4D_HostTable MakeHostTable(LONG release) {
  C4D_HostTable table{};
  table.size = sizeof(C4D_HostTable);
  table.release = release;
  table.layout = c4d_abi::kLayoutStamp;
#define C4D_METHOD(name, Class, method, Ret, params, arguments, qualifiers)                        \
  table.name = EntryOf<decltype(&Method<Ret(Class::*) params qualifiers, &Class::method>::Invoke), \
                       &Method<Ret(Class::*) params qualifiers, &Class::method>::Invoke>::value;
#define C4D_FUNCTION(name, function, Ret, params, arguments) table.name = EntryOf<Ret(*) params, &function>::value;
#define C4D_CONSTRUCTOR(name, Class, params, arguments, qualifiers)            \
  table.name = EntryOf<decltype(&Construction<void(Class::*) params>::Invoke), \
                       &Construction<void(Class::*) params>::Invoke>::value;
#define C4D_DESTRUCTOR(name, Class) table.name = EntryOf<void (*)(Class*), &Destruction<Class, false>::Invoke>::value;
#define C4D_VALUE_DESTRUCTOR(name, Class) \
  table.name = EntryOf<void (*)(Class*), &Destruction<Class, true>::Invoke>::value;
#define C4D_SERVICE(name, Ret, params) \
  table.name = service::GuardedService<decltype(&service::name), &service::name>::Call;
#include "c4d_api_table.h"
  return table;
}

}  // namespace host
