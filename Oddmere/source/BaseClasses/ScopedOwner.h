#ifndef ODDMERE_SCOPED_OWNER_H
#define ODDMERE_SCOPED_OWNER_H

#include "c4d.h"

// Holds what an allocation gave (null when it failed) and frees it with
// Release on every way out of the scope, unless Take or a move handed it on.
template <typename T, void (*Release)(T*&)>
class ScopedOwner {
 public:
  explicit ScopedOwner(T* object = nullptr) : object_(object) {}
  ~ScopedOwner() { Reset(); }
  ScopedOwner(const ScopedOwner&) = delete;
  ScopedOwner& operator=(const ScopedOwner&) = delete;
  ScopedOwner(ScopedOwner&& other) noexcept : object_(other.Take()) {}
  // Frees what this one held before taking other's.
  ScopedOwner& operator=(ScopedOwner&& other) noexcept {
    if (this != &other) Reset(other.Take());
    return *this;
  }

  T* Get() const { return object_; }
  T* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }
  // The caller owns the object then.
  T* Take() {
    T* object = object_;
    object_ = nullptr;
    return object;
  }
  void Reset(T* object = nullptr) {
    T* old = object_;
    object_ = object;
    if (old) Release(old);
  }

 private:
  T* object_;
};

// For NewObj.
template <typename T>
using OwnedObj = ScopedOwner<T, DeleteObj<T>>;
using OwnedAtomArray = ScopedOwner<AtomArray, AtomArray::Free>;
using OwnedBaseSelect = ScopedOwner<BaseSelect, BaseSelect::Free>;

#endif
