#include "brelmark/outlines/tracer/TraceEngine.h"

#include <algorithm>
#include <memory>

namespace tracer {

namespace {

// Sides beyond this are not traced; it keeps every walker coordinate sum within int32.
constexpr std::uint64_t kMaxTraceSide = std::uint64_t(1) << 28;

constexpr double kInkMinAlpha = 0.5;
constexpr double kInkMaxLightness = 0.7;

bool hasTraceablePixels(const bm::Bitmap &b)
{
    const bool knownDepth = b.bitsPerPixel == 1 || b.bitsPerPixel == 8 || b.bitsPerPixel == 24 ||
                            b.bitsPerPixel == 32;
    return knownDepth && !b.isEmpty() && b.bytesPerRow > 0;
}

std::uint8_t visitedBit(std::int32_t x) { return std::uint8_t(0x80u >> (x % 8)); }

std::int64_t walkerSum(std::int32_t a, std::int32_t b, std::int32_t c)
{
    return std::int64_t(a) + b + c;
}

} // namespace

// The traced area is the part of the bitmap its pixel data really holds: whatever its sizes
// claim, the visited mask never takes more than twice the bytes of that data.
void Tracer::sizeArea(const bm::Bitmap &bitmap)
{
    source_ = &bitmap;
    width_ = height_ = 0;
    if (hasTraceablePixels(bitmap)) {
        const std::uint64_t rowBytes = std::min<std::uint64_t>(bitmap.bytesPerRow, bitmap.size);
        const std::uint64_t columns = rowBytes * 8 / bitmap.bitsPerPixel;
        const std::uint64_t rows = (std::uint64_t(bitmap.size) + bitmap.bytesPerRow - 1) / bitmap.bytesPerRow;
        width_ = std::int32_t(std::min({std::uint64_t(bitmap.width), columns, kMaxTraceSide}));
        height_ = std::int32_t(std::min({std::uint64_t(bitmap.height), rows, kMaxTraceSide}));
    }
    visited_.create(std::uint32_t(width_), std::uint32_t(height_), 1);
    step_ = std::int32_t(std::min(std::uint64_t(step_), kMaxTraceSide));
    scanX_ = scanY_ = 0;
    scanInside_ = false;
    points_.clear();
}

// Ink is dark and opaque; everything outside the bitmap is background.
bool Tracer::isInk(std::int64_t x, std::int64_t y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return false;
    const bm::Color c = source_->pixel(std::uint32_t(x), std::uint32_t(y));
    if (c.a < kInkMinAlpha)
        return false;
    return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b <= kInkMaxLightness;
}

// The mask byte holding point (x, y), or null outside the traced area.
std::uint8_t *Tracer::visitedByte(std::int32_t x, std::int32_t y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return nullptr;
    return visited_.data + std::size_t(y) * visited_.bytesPerRow + std::size_t(x) / 8;
}

bool Tracer::isVisited(std::int32_t x, std::int32_t y) const
{
    const std::uint8_t *byte = visitedByte(x, y);
    return byte && (*byte & visitedBit(x)) != 0;
}

TracePoint *Tracer::addPoint(std::int32_t x, std::int32_t y)
{
    TracePoint *p = points_.append(std::make_unique<TracePoint>(x, y, isInk(x, y)));
    if (std::uint8_t *byte = visitedByte(x, y))
        *byte |= visitedBit(x);
    return p;
}

// Scans rows for the next change between ink and background at a point no walk has visited,
// and sets up the walking triangle there.
bool Tracer::findStart()
{
    while (scanY_ < height_) {
        while (scanX_ < width_) {
            const std::int32_t x = scanX_;
            const bool ink = isInk(x, scanY_);
            scanX_ = std::int32_t(std::min<std::int64_t>(std::int64_t(x) + step_, width_));
            if (ink == scanInside_)
                continue;
            scanInside_ = ink;
            if (isVisited(x, scanY_))
                continue;
            oldest_ = addPoint(x, scanY_);
            middle_ = addPoint(x - step_, scanY_);
            newest_ = addPoint(x, scanY_ + step_);
            startSide_ = oldest_->inside;
            return true;
        }
        scanX_ = 0;
        scanY_ = std::int32_t(std::min<std::int64_t>(std::int64_t(scanY_) + step_, height_));
        scanInside_ = false;
    }
    return false;
}

// Flips the triangle over the edge between its newest corner and the corner on the other
// side of the boundary until it is back where it started.
void Tracer::walkBoundary()
{
    const std::int64_t startX = walkerSum(newest_->x, middle_->x, oldest_->x);
    const std::int64_t startY = walkerSum(newest_->y, middle_->y, oldest_->y);
    count_ = 0;
    for (;;) {
        std::int32_t x = 0;
        std::int32_t y = 0;
        if (newest_->inside == middle_->inside) {
            x = oldest_->x + newest_->x - middle_->x;
            y = oldest_->y + newest_->y - middle_->y;
            middle_ = newest_;
        } else {
            x = middle_->x + newest_->x - oldest_->x;
            y = middle_->y + newest_->y - oldest_->y;
            oldest_ = newest_;
        }
        newest_ = addPoint(x, y);
        if (newest_->inside == startSide_)
            ++count_;
        if (walkerSum(newest_->x, middle_->x, oldest_->x) == startX &&
            walkerSum(newest_->y, middle_->y, oldest_->y) == startY) {
            points_.remove(newest_);
            break;
        }
    }
    newest_ = middle_ = oldest_ = nullptr;
}

} // namespace tracer
