#pragma once

#include <cstddef>
#include <functional>

namespace bm {

// Plain-data stages of import and export (per-glyph conversions, charstring encoding) run
// over index ranges on worker threads; the editing objects never reach them. Results are
// written per index by the work itself, so merging in index order is the caller's loop.

// The number of threads ranges run on: the setting, else the processors the process may
// run on (its affinity; at least 1).
std::size_t workerThreadCount();
// 0 goes back to the hardware's count; tests compare outputs of different counts.
void setWorkerThreadCount(std::size_t count);

// Calls work(begin, end) for consecutive ranges of at most grain indices that together
// cover [0, count), on the calling thread and up to workerThreadCount() - 1 helpers, and
// returns when every range is done. The first exception a range throws is rethrown here
// once the others have finished; ranges not yet started are then skipped.
void forEachRange(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)> &work);

} // namespace bm
