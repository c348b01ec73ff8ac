// Test support: a count of the program's heap allocations, to show a path allocates nothing.
#include "tests/support/heap_allocations.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Replaces the global operator new and delete with versions on malloc and free that add to one
// shared counter. The counter is atomic, so allocations from several threads are all counted, and
// its constant initialisation makes it ready before constructors of other globals allocate.
std::atomic<long> i_Heap_Allocations{0};

void* Counted_Allocation(std::size_t n) {
  ++i_Heap_Allocations;
  // malloc(0) may return null, which would look like a failure, so a request for 0 bytes asks for
  // 1.
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
}  // namespace

long Heap_Allocations() { return i_Heap_Allocations.load(); }

void* operator new(std::size_t n) { return Counted_Allocation(n); }
void* operator new[](std::size_t n) { return Counted_Allocation(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  ++i_Heap_Allocations;
  return std::malloc(n == 0 ? 1 : n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  ++i_Heap_Allocations;
  return std::malloc(n == 0 ? 1 : n);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
