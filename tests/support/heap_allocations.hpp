// Test support: a count of the program's heap allocations, to show a path allocates nothing.
#pragma once

// Heap allocations made by the whole test program so far. Using it links the
// counting replacements of operator new into the program.
long Heap_Allocations();
