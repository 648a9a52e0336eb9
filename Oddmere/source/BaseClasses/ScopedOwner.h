#ifndef ODDMERE_SCOPED_OWNER_H
#define ODDMERE_SCOPED_OWNER_H

#include "c4d.h"

// Holds what an allocation gave (null when it failed) and frees it with
// Release on every way out of the scope, unless Take handed it on.
template <typename T, void (*Release)(T*&)>
class ScopedOwner {
 public:
  explicit ScopedOwner(T* object) : object_(object) {}
  ~ScopedOwner() {
    if (object_) Release(object_);
  }
  ScopedOwner(const ScopedOwner&) = delete;
  ScopedOwner& operator=(const ScopedOwner&) = delete;

  T* Get() const { return object_; }
  T* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }
  // The caller owns the object then.
  T* Take() {
    T* object = object_;
    object_ = nullptr;
    return object;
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
