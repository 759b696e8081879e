#pragma once

namespace bm {

// Readies the calling thread's heap for a burst of small allocations. Fresh memory costs a
// page fault per four kilobytes, and the C library grows each thread's heap a page at a
// time, each step a system call that holds up every other thread's page faults. This takes
// a large reserve in one step, starting on a huge-page boundary, kept afterwards (not
// trimmed) for the threads that reuse the heap, and asks for it to be backed by huge pages
// where the system has them, so that one fault maps two megabytes. Only address space is
// taken until the memory is used. Once per thread; cheap for a thread whose heap is ready.
void reserveThreadHeap();

} // namespace bm
