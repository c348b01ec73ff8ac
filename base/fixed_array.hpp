// Bounds-checked fixed-capacity arrays indexed from a chosen lower bound.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

// Called when an index falls outside an array's bounds. Sets internal error 999
// (unless an error is already set) and writes a dump line to the run-message file.
// Defined in base/errors.cpp.
void Report_Index_Out_Of_Range(long i_Index, long i_Lower, long i_Upper);

// Returns an element to the state of a static one never written: every byte 0.
// The elements of the engine's records are numbers, flags, texts and arrays of
// them, none with a non-zero default, so that state is also T{}. An element
// with a Clear() (a Tracked_Array) clears only what it used.
template <typename T>
void Clear_Element(T& Item) {
  if constexpr (requires { Item.Clear(); }) {
    Item.Clear();
  } else if constexpr (std::is_trivially_copyable_v<T>) {
    // In place: `Item = T{}` would build a large element on the stack first.
    std::memset(static_cast<void*>(&Item), 0, sizeof(T));
  } else {
    Item = T{};
  }
}

// The scratch element an out-of-range index yields, cleared on every use. It is
// zero-initialised static storage that no call touches until an index fault, so
// a fresh process pays nothing for it.
template <typename T>
T& Cleared_Sink() {
  static T Sink;
  Clear_Element(Sink);
  return Sink;
}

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
    return Cleared_Sink<T>();
  }
  T Items[Capacity];
};

// Sorts entries 1 .. n of an array indexed from 1 into ascending order, in
// place and without allocating. Insertion sort: the arrays sorted hold at
// most a few hundred values.
template <typename T, long HI>
void Sort_Ascending(Fixed_Array<T, 1, HI>& Values, int n) {
  for (int i = 2; i <= n; ++i) {
    const T Value = Values(i);
    int j = i - 1;
    while (j >= 1 && Values(j) > Value) {
      Values(j + 1) = Values(j);
      --j;
    }
    Values(j + 1) = Value;
  }
}

// A Fixed_Array for large, sparsely used tables: it remembers the highest index
// reached through a non-const access since it was last cleared, and Clear()
// returns only that extent to zero. Elements past the extent are still zero, so
// a record reset costs what the last call used, and a fresh process touches no
// page of a table its input never reaches. A const access does not count.
// Elements are cleared by their own Clear() when they have one, else to T{}.
// It has no initialiser, so that a global one is plain zeroed static storage
// with no start-up code: a local one must be value-initialised (`a{}`).
template <typename T, long LO, long HI>
class Tracked_Array {
 public:
  static constexpr long Lower = LO;
  static constexpr long Upper = HI;
  static constexpr long Capacity = HI - LO + 1;

  T& operator()(long i) {
    if (i - LO >= i_Used && i <= HI) i_Used = i - LO + 1;
    return Items(i);
  }
  const T& operator()(long i) const { return Items(i); }
  T& operator[](long i) { return (*this)(i); }
  const T& operator[](long i) const { return (*this)(i); }

  static constexpr bool Contains(long i) { return i >= LO && i <= HI; }

  // Elements LO .. LO + Used() - 1 may differ from zero; the rest are zero.
  long Used() const { return i_Used; }

  // Clears the used extent and forgets it. Writes nothing when nothing was used.
  void Clear() {
    const long n = std::min(i_Used, Capacity);
    for (long k = 0; k < n; ++k) Clear_Element(Items.Data()[k]);
    if (i_Used != 0) i_Used = 0;
  }

 private:
  long i_Used;  // elements reached from LO
  Fixed_Array<T, LO, HI> Items;
};
