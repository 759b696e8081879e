#pragma once

namespace bm {

// Readies the calling thread's heap for a burst of small allocations: the C library gives
// each thread a heap of its own and grows it a page at a time, each step a system call
// that holds up every other thread's page faults (thousands of them in one font). This
// takes the heap's reserve in one step, kept afterwards (not trimmed) for the threads that
// reuse the heap, and asks for it to be backed by huge pages where the system has them, so
// that one fault maps two megabytes instead of four kilobytes. Cheap once the heap holds
// its reserve.
void reserveThreadHeap();

} // namespace bm
