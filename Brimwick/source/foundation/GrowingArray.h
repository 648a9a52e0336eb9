#ifndef BRIMWICK_GROWING_ARRAY_H
#define BRIMWICK_GROWING_ARRAY_H

#include <cstring>

#include "c4d.h"

// An array of plain values in host memory that grows at its end.
template <class T>
class GrowingArray {
 public:
  GrowingArray() = default;
  ~GrowingArray() { DeleteMem(data_); }
  GrowingArray(const GrowingArray&) = delete;
  GrowingArray& operator=(const GrowingArray&) = delete;

  // FALSE, with the array as it was, without memory.
  Bool Append(const T& value) {
    if (count_ == capacity_ && !Grow()) return FALSE;
    data_[count_++] = value;
    return TRUE;
  }
  LONG GetCount() const { return count_; }
  T& operator[](LONG index) { return data_[index]; }
  const T& operator[](LONG index) const { return data_[index]; }
  T& Last() { return data_[count_ - 1]; }
  // Drops the values from position count on.
  void Truncate(LONG count) { count_ = count; }

 private:
  Bool Grow() {
    if (capacity_ > (1 << 29)) return FALSE;
    const LONG capacity = capacity_ ? 2 * capacity_ : 16;
    T* data = NewMem<T>(capacity);
    if (!data) return FALSE;
    if (count_) std::memcpy(data, data_, static_cast<size_t>(count_) * sizeof(T));
    DeleteMem(data_);
    data_ = data;
    capacity_ = capacity;
    return TRUE;
  }

  T* data_ = nullptr;
  LONG count_ = 0;
  LONG capacity_ = 0;
};

#endif
