#ifndef C4D_API_ABI_H
#define C4D_API_ABI_H

#include <cstring>
#include <type_traits>
#include <utility>

#include "ge_sys_types.h"

// How the SDK's C++ types cross the host table as plain C: host objects as
// pointers to opaque structs, vectors and matrices as plain structs,
// references as pointers, enums as their integer, and a class returned by
// value through a pointer to the caller's object.

extern "C" {
struct C4D_Vector {
  Real x, y, z;
};
struct C4D_Matrix {
  C4D_Vector off, v1, v2, v3;
};
struct C4D_Tangent {
  C4D_Vector vl, vr;
};
struct C4D_DescLevel {
  LONG id, dtype, creator;
};
}

struct Vector;
struct Matrix;
struct Tangent;
struct DescLevel;

namespace c4d_abi {

// The opaque C struct of a host class; none for other types.
template <class T>
struct Handle {};
// The plain C struct of a value type.
template <class T>
struct Plain {};
// The name of a C struct, as the table's manifest spells it.
template <class T>
struct CStructName;

}  // namespace c4d_abi

#define C4D_C_NAME(S)                        \
  template <>                                \
  struct c4d_abi::CStructName<S> {           \
    static constexpr const char* value = #S; \
  };

// The C struct C4D_<T> stands for T as a trait's type.
#define C4D_C_TYPE(Trait, T) \
  template <>                \
  struct c4d_abi::Trait<T> { \
    using type = C4D_##T;    \
  };                         \
  C4D_C_NAME(C4D_##T)
#define C4D_OPAQUE(T) \
  class T;            \
  extern "C" {        \
  struct C4D_##T;     \
  }                   \
  C4D_C_TYPE(Handle, T)
C4D_OPAQUE(AtomArray)
C4D_OPAQUE(BaseContainer)
C4D_OPAQUE(BaseDocument)
C4D_OPAQUE(BaseLink)
C4D_OPAQUE(BaseList2D)
C4D_OPAQUE(BaseObject)
C4D_OPAQUE(BaseSelect)
C4D_OPAQUE(BaseTag)
C4D_OPAQUE(BaseThread)
C4D_OPAQUE(C4DAtom)
C4D_OPAQUE(CommandData)
C4D_OPAQUE(CustomDataType)
C4D_OPAQUE(CustomDataTypeClass)
C4D_OPAQUE(DescID)
C4D_OPAQUE(Description)
C4D_OPAQUE(GeData)
C4D_OPAQUE(GeDialog)
C4D_OPAQUE(GeListHead)
C4D_OPAQUE(GeListNode)
C4D_OPAQUE(HyperFile)
C4D_OPAQUE(NodeData)
C4D_OPAQUE(PointObject)
C4D_OPAQUE(SimpleListView)
C4D_OPAQUE(SplineObject)
C4D_OPAQUE(String)
#undef C4D_OPAQUE

struct HostResource;  // already opaque to plug-ins
template <>
struct c4d_abi::Handle<HostResource> {
  using type = HostResource;
};
C4D_C_NAME(HostResource)

C4D_C_TYPE(Plain, Vector)
C4D_C_TYPE(Plain, Matrix)
C4D_C_TYPE(Plain, Tangent)
C4D_C_TYPE(Plain, DescLevel)
#undef C4D_C_TYPE

namespace c4d_abi {

template <class T, class = void>
constexpr bool kHasHandle = false;
template <class T>
constexpr bool kHasHandle<T, std::void_t<typename Handle<std::remove_const_t<T>>::type>> = true;
template <class T, class = void>
constexpr bool kHasPlain = false;
template <class T>
constexpr bool kHasPlain<T, std::void_t<typename Plain<std::remove_const_t<T>>::type>> = true;

template <class From, class To>
using SameConst = std::conditional_t<std::is_const_v<From>, const To, To>;

// The C type of T with its conversions; no C type for anything else.
template <class T, class = void>
struct Abi;

template <class T>
struct Abi<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
  using C = T;
  static C ToC(T value) { return value; }
  static T FromC(C value) { return value; }
};

template <class T>
struct Abi<T, std::enable_if_t<std::is_enum_v<T>>> {
  using C = std::underlying_type_t<T>;
  static C ToC(T value) { return static_cast<C>(value); }
  static T FromC(C value) { return static_cast<T>(value); }
};

template <class T>
struct Abi<T, std::enable_if_t<kHasPlain<T>>> {
  using C = typename Plain<T>::type;
  static_assert(sizeof(C) == sizeof(T), "a plain struct has the layout of its value type");
  static C ToC(const T& value) {
    C c;
    std::memcpy(&c, &value, sizeof c);
    return c;
  }
  static T FromC(const C& c) {
    T value;
    std::memcpy(static_cast<void*>(&value), &c, sizeof value);
    return value;
  }
};

// Pointers to numbers, text and raw memory pass as they are.
template <class T>
struct Abi<T*, std::enable_if_t<std::is_arithmetic_v<T> || std::is_void_v<T>>> {
  using C = T*;
  static C ToC(T* value) { return value; }
  static T* FromC(C value) { return value; }
};

template <class T>
struct Abi<T*, std::enable_if_t<kHasHandle<T>>> {
  using C = SameConst<T, typename Handle<std::remove_const_t<T>>::type>*;
  static C ToC(T* value) { return reinterpret_cast<C>(value); }
  static T* FromC(C value) { return reinterpret_cast<T*>(value); }
};

template <class T>
struct Abi<T*, std::enable_if_t<kHasPlain<T>>> {
  using C = SameConst<T, typename Plain<std::remove_const_t<T>>::type>*;
  static C ToC(T* value) { return reinterpret_cast<C>(value); }
  static T* FromC(C value) { return reinterpret_cast<T*>(value); }
};

// A pointer the callee may change (the Free functions).
template <class T>
struct Abi<T**, std::enable_if_t<kHasHandle<T>>> {
  using C = typename Abi<T*>::C*;
  static C ToC(T** value) { return reinterpret_cast<C>(value); }
  static T** FromC(C value) { return reinterpret_cast<T**>(value); }
};

template <class T>
struct Abi<T&> {
  using C = typename Abi<T*>::C;
  static C ToC(T& value) { return Abi<T*>::ToC(&value); }
  static T& FromC(C value) { return *Abi<T*>::FromC(value); }
};

template <class T>
struct Abi<T&&> {
  using C = typename Abi<T*>::C;
  static C ToC(T& value) { return Abi<T*>::ToC(&value); }
  static T&& FromC(C value) { return std::move(*Abi<T*>::FromC(value)); }
};

// A host class returned by value comes back through a pointer to the
// caller's object, made by the caller (and so by its module).
template <class R>
constexpr bool kReturnsThroughPointer = kHasHandle<R> && !std::is_pointer_v<R> && !std::is_reference_v<R>;

template <class R, class... P>
struct CFunction {
  using type = typename Abi<R>::C (*)(typename Abi<P>::C...);
};
template <class... P>
struct CFunction<void, P...> {
  using type = void (*)(typename Abi<P>::C...);
};

template <class R, bool out = kReturnsThroughPointer<R>>
struct CResult;
template <class R>
struct CResult<R, false> {
  template <class... P>
  using Function = typename CFunction<R, P...>::type;
};
template <class R>
struct CResult<R, true> {
  template <class... P>
  using Function = typename CFunction<void, P..., R*>::type;
};

// A member function as a free function of its object.
template <class Sig>
struct AsFreeFunction;
template <class C, class R, class... P>
struct AsFreeFunction<R (C::*)(P...)> {
  using type = R (*)(C*, P...);
};
template <class C, class R, class... P>
struct AsFreeFunction<R (C::*)(P...) const> {
  using type = R (*)(const C*, P...);
};
template <class C, class R, class... P>
struct AsFreeFunction<R (C::*)(P...) noexcept> {
  using type = R (*)(C*, P...);
};
template <class C, class R, class... P>
struct AsFreeFunction<R (C::*)(P...) const noexcept> {
  using type = R (*)(const C*, P...);
};
template <class R, class... P>
struct AsFreeFunction<R (*)(P...)> {
  using type = R (*)(P...);
};
template <class Sig>
using FreeFunction = typename AsFreeFunction<Sig>::type;

// The C function pointer type of a table entry for the C++ function Sig.
template <class F>
struct EntryOf;
template <class R, class... P>
struct EntryOf<R (*)(P...)> {
  using type = typename CResult<R>::template Function<P...>;
};
template <class Sig>
using Entry = typename EntryOf<FreeFunction<Sig>>::type;

}  // namespace c4d_abi

#endif
