#include "brelmark/outlines/tracer/TraceEngine.h"

#include <memory>
#include <vector>

namespace tracer {

namespace {

struct GridVector {
    std::int64_t x;
    std::int64_t y;
};

GridVector gridVector(const TracePoint *from, const TracePoint *to)
{
    return {std::int64_t(to->x) - from->x, std::int64_t(to->y) - from->y};
}

std::int64_t gridCross(const GridVector &u, const GridVector &v) { return u.x * v.y - u.y * v.x; }

bool sameGridPoint(const TracePoint *a, const TracePoint *b) { return a->x == b->x && a->y == b->y; }

// The walked points by index, with the ones already dropped marked dead.
class SightLine {
public:
    SightLine(const List<TracePoint> &points, bool startSide) : startSide_(startSide)
    {
        for (TracePoint *p = points.first(); p; p = p->next())
            points_.push_back(p);
        alive_.assign(points_.size(), 1);
    }

    std::size_t size() const { return points_.size(); }
    TracePoint *at(std::size_t i) const { return points_[i]; }
    bool alive(std::size_t i) const { return alive_[i] != 0; }
    bool onStartSide(std::size_t i) const { return points_[i]->inside == startSide_; }

    std::size_t nextAlive(std::size_t i) const
    {
        do
            i = (i + 1) % points_.size();
        while (!alive_[i]);
        return i;
    }

    // The first point at or after from on the given side, going round once; from when none.
    std::size_t firstOnSide(std::size_t from, bool startSide) const
    {
        std::size_t i = from;
        for (std::size_t k = 0; k < points_.size(); ++k, i = nextAlive(i))
            if (onStartSide(i) == startSide)
                return i;
        return from;
    }

    // The last point of the run of points on the other side that begins at from.
    std::size_t endOfOppositeRun(std::size_t from) const
    {
        std::size_t i = from;
        for (std::size_t k = 0; k < points_.size() && !onStartSide(nextAlive(i)); ++k)
            i = nextAlive(i);
        return i;
    }

    void dropBetween(std::size_t from, std::size_t to)
    {
        for (std::size_t i = from + 1; i < to; ++i)
            alive_[i] = 0;
    }

private:
    std::vector<TracePoint *> points_;
    std::vector<char> alive_;
    bool startSide_;
};

constexpr std::size_t kNoPoint = std::size_t(-1);

// From apex a, the cone between the start-side bound right and the other-side bound left
// narrows with every point seen; once a point falls outside it, the bound on the other side
// is the next polygon vertex.
std::size_t nextVisibleVertex(const SightLine &line, std::size_t a)
{
    const std::size_t successor = line.nextAlive(a);
    std::size_t right = line.firstOnSide(successor, true);
    std::size_t left = line.firstOnSide(successor, false);
    if (line.onStartSide(left)) // nothing left on the other side: follow this one
        return right;
    left = line.endOfOppositeRun(left);

    const TracePoint *apex = line.at(a);
    const auto insideCone = [&](std::size_t i) {
        const GridVector toF = gridVector(apex, line.at(i));
        return gridCross(toF, gridVector(apex, line.at(right))) < 0 &&
               gridCross(toF, gridVector(apex, line.at(left))) >= 0;
    };
    std::size_t f = successor;
    while (f > a && !insideCone(f))
        f = line.nextAlive(f);
    if (f <= a)
        return kNoPoint;
    for (;; f = line.nextAlive(f)) {
        const GridVector toF = gridVector(apex, line.at(f));
        const std::int64_t crossRight = gridCross(toF, gridVector(apex, line.at(right)));
        const std::int64_t crossLeft = gridCross(toF, gridVector(apex, line.at(left)));
        if (line.onStartSide(f) && crossRight < 0) {
            if (crossLeft < 0)
                return left;
            right = f;
        } else if (!line.onStartSide(f) && crossLeft >= 0) {
            if (crossRight >= 0)
                return right;
            left = f;
        }
        if (f == 0)
            return kNoPoint;
    }
}

} // namespace

void Tracer::straighten()
{
    if (count_ <= 3)
        keepFewPoints();
    else
        straightenBySight();
}

// A tiny region: its own pixels, each once, are the polygon.
void Tracer::keepFewPoints()
{
    for (TracePoint *p = points_.first(); p;) {
        TracePoint *next = p->next();
        bool drop = p->inside != startSide_;
        for (TracePoint *q = points_.first(); !drop && q != p; q = q->next())
            drop = sameGridPoint(p, q);
        if (drop)
            points_.remove(p);
        p = next;
    }
    if (count_ != 3 || points_.size() < 3)
        return;
    TracePoint *b = points_.first();
    TracePoint *c = b->next();
    TracePoint *d = c->next();
    if (gridCross(gridVector(b, d), gridVector(b, c)) < 0)
        points_.moveToEnd(c);
}

void Tracer::straightenBySight()
{
    SightLine line(points_, startSide_);
    std::size_t a = 0;
    for (;;) {
        if (line.nextAlive(a) <= a)
            break;
        const std::size_t next = nextVisibleVertex(line, a);
        if (next == kNoPoint || next <= a) {
            line.dropBetween(a, line.size());
            break;
        }
        line.dropBetween(a, next);
        a = next;
    }
    for (std::size_t i = 0; i < line.size(); ++i)
        if (!line.alive(i))
            points_.remove(line.at(i));
}

// The polygon starts at the second point and ends with the first.
void Tracer::buildVertices()
{
    const auto appendVertex = [this](const TracePoint *p) {
        const Record *last = vertices_.last();
        if (last && last->x == p->x && last->y == p->y)
            return;
        vertices_.append(std::make_unique<Record>(p->x, p->y, rtFresh, p->inside ? 1 : 0));
    };
    TracePoint *first = points_.first();
    for (TracePoint *p = first->next(); p; p = p->next())
        appendVertex(p);
    appendVertex(first);
    Record *head = vertices_.first();
    Record *tail = vertices_.last();
    if (head != tail && head->x == tail->x && head->y == tail->y)
        vertices_.remove(tail);
    vertexCount_ = vertices_.size();
    points_.clear();
}

} // namespace tracer
