#include "brelmark/geometry/kernel/KernelContours.h"
#include "brelmark/geometry/kernel/ResolveInternal.h"

#include <algorithm>
#include <cmath>

namespace bm::kernel {

namespace {

constexpr int kMaxWindingBands = 4096;

} // namespace

int WindingIndex::bandOf(double y) const
{
    const double band = std::floor((y - bottom_) / bandHeight_);
    return static_cast<int>(std::clamp(band, 0.0, double(bands_ - 1)));
}

bool WindingIndex::build(const EdgeTable &table)
{
    const std::size_t count = table.edges.size();
    if (count == 0)
        return true;
    bottom_ = table.edges[0]->box.yMin;
    top_ = table.edges[0]->box.yMax;
    for (const bm_graphEdge *e : table.edges) {
        bottom_ = std::min(bottom_, e->box.yMin);
        top_ = std::max(top_, e->box.yMax);
    }
    bands_ = static_cast<int>(std::clamp<std::size_t>(count / 4, 1, kMaxWindingBands));
    bandHeight_ = top_ > bottom_ ? (top_ - bottom_) / bands_ : 1;
    if (!first_.assign(static_cast<std::size_t>(bands_) + 1, 0))
        return false;
    // Counting sort of the edges into every band their box reaches.
    for (const bm_graphEdge *e : table.edges)
        for (int b = bandOf(e->box.yMin), last = bandOf(e->box.yMax); b <= last; ++b)
            ++first_[static_cast<std::size_t>(b) + 1];
    for (int b = 0; b < bands_; ++b)
        first_[static_cast<std::size_t>(b) + 1] += first_[static_cast<std::size_t>(b)];
    Buffer<int> cursor;
    if (!cursor.assign(static_cast<std::size_t>(bands_), 0) ||
        !items_.assign(static_cast<std::size_t>(first_[static_cast<std::size_t>(bands_)]), nullptr))
        return false;
    for (const bm_graphEdge *e : table.edges) {
        for (int b = bandOf(e->box.yMin), last = bandOf(e->box.yMax); b <= last; ++b) {
            const std::size_t band = static_cast<std::size_t>(b);
            items_[static_cast<std::size_t>(first_[band] + cursor[band]++)] = e;
        }
    }
    return true;
}

int WindingIndex::windingAt(bm_point p) const
{
    if (bands_ == 0 || p.y < bottom_ || p.y > top_)
        return 0;
    const std::size_t band = static_cast<std::size_t>(bandOf(p.y));
    int total = 0;
    for (int i = first_[band]; i < first_[band + 1]; ++i) {
        const bm_graphEdge *e = items_[static_cast<std::size_t>(i)];
        if (p.y >= e->box.yMin && p.y <= e->box.yMax && p.x > e->box.xMin)
            total += rayCrossings(e->s, p);
    }
    return total;
}

} // namespace bm::kernel
