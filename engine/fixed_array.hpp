// Bounds-checked fixed-capacity arrays indexed from a chosen lower bound.
#pragma once

#include <algorithm>
#include <cstddef>

// Called when an index falls outside an array's bounds. Sets internal error 999
// (unless an error is already set) and writes a dump line to the run-message file.
// Defined in engine/errors.cpp.
void Report_Index_Out_Of_Range(long i_Index, long i_Lower, long i_Upper);

// A fixed array of T with indices LO..HI inclusive, as the records document them
// (mostly from 1). An index out of range never touches memory outside the array:
// it raises internal error 999 and yields a scratch element that is cleared on
// every such access, so the run unwinds at its next error test.
template <typename T, long LO, long HI>
class Fixed_Array {
  static_assert(HI >= LO, "empty Fixed_Array");

 public:
  static constexpr long Lower = LO;
  static constexpr long Upper = HI;
  static constexpr long Capacity = HI - LO + 1;

  T& operator()(long i) {
    if (i < LO || i > HI) [[unlikely]] return Out_Of_Range(i);
    return Items[i - LO];
  }
  const T& operator()(long i) const {
    if (i < LO || i > HI) [[unlikely]] return Out_Of_Range(i);
    return Items[i - LO];
  }
  T& operator[](long i) { return (*this)(i); }
  const T& operator[](long i) const { return (*this)(i); }

  static constexpr bool Contains(long i) { return i >= LO && i <= HI; }

  void Fill(const T& v) { std::fill(Items, Items + Capacity, v); }

  // Raw storage, element LO first; for solvers that walk the array linearly.
  T* Data() { return Items; }
  const T* Data() const { return Items; }

 private:
  [[gnu::noinline, gnu::cold]] static T& Out_Of_Range(long i) {
    Report_Index_Out_Of_Range(i, LO, HI);
    // Takes the stray access: cleared at every fault, so it carries nothing.
    static T Sink;
    Sink = T{};
    return Sink;
  }
  T Items[Capacity];
};
