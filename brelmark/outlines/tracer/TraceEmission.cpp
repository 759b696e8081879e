#include "brelmark/outlines/tracer/TraceEngine.h"

#include <memory>

namespace tracer {

namespace {

constexpr std::size_t kMaxRunEdges = 51;
constexpr double kLensHandle = 0.3;

// Extremes are written as plain smooth points.
std::int32_t writtenType(std::int32_t type) { return isExtremeType(type) ? rtSmooth : type; }

} // namespace

void Tracer::processContour()
{
    lastEmitted_ = nullptr;
    removeCollinearVertices();
    if (vertexCount_ == 1) {
        emitDot();
    } else if (vertexCount_ == 2) {
        emitLens();
    } else {
        classifyVertices();
        buildEdges();
        if (extremes_)
            addExtremes();
        else
            vertices_.first()->type = rtTooCurved;
        emitEdges();
    }
    finishContour();
}

// A hole keeps the order of its walk; any other contour is written backwards, so that both
// kinds start with their rtFirst record and turn opposite ways.
void Tracer::emit(const bm::Point &p, std::int32_t type)
{
    if (hole_ && !lastEmitted_)
        type = rtFirst;
    auto record = std::make_unique<Record>(p.x, p.y, writtenType(type), 0);
    if (hole_ || !lastEmitted_)
        lastEmitted_ = output_.append(std::move(record));
    else
        lastEmitted_ = output_.insertBefore(lastEmitted_, std::move(record));
}

void Tracer::finishContour()
{
    if (!hole_ && lastEmitted_)
        lastEmitted_->type = rtFirst;
    lastEmitted_ = nullptr;
}

// A polygon of one point: a small closed curve around it (nothing with straight lines only).
void Tracer::emitDot()
{
    const bm::Point v = vertices_.first()->point();
    const bm::Point top = v + bm::Point(0, 1);
    const bm::Point bottom = v - bm::Point(0, 1);
    if (mode_ == 2) {
        emit(top, rtSmooth);
        emit(v + bm::Point(2, 0), rtControl);
        emit(bottom, rtSmooth);
        emit(v - bm::Point(2, 0), rtControl);
        emit(top, rtSmooth);
    } else if (mode_ == 3) {
        emit(top, rtSmooth);
        emit(v + bm::Point(1, 1), rtControl);
        emit(v + bm::Point(1, -1), rtControl);
        emit(bottom, rtSmooth);
        emit(v + bm::Point(-1, -1), rtControl);
        emit(v + bm::Point(-1, 1), rtControl);
        emit(top, rtSmooth);
    }
}

// A polygon of two points: a lens through both whose sides pass 2 x tolerance from their
// middle; with straight lines only, the four points make a thin diamond.
void Tracer::emitLens()
{
    Record *s = vertices_.first();
    Record *e = vertices_.last();
    s->type = e->type = rtSmooth;
    const bm::Point from = s->point();
    const bm::Point to = e->point();
    const bm::Point d = (to - from).direction();
    const bm::Point offset = bm::Point(-d.y, d.x) * (2 * tolerance_);
    const bm::Point middle = (from + to) / 2;
    const auto side = [&](const bm::Point &a, const bm::Point &b, const bm::Point &control) {
        if (mode_ == 2) {
            emit(control, rtControl);
        } else if (mode_ == 3) {
            emit(a + (control - a) * kLensHandle, rtControl);
            emit(b + (control - b) * kLensHandle, rtControl);
        } else {
            emit(control, rtCorner);
        }
        emit(b, rtSmooth);
    };
    emit(from, rtSmooth);
    side(from, to, middle + offset);
    side(to, from, middle - offset);
}

void Tracer::emitEdges()
{
    for (std::int32_t i = 0; i < vertexCount_ && edges_.first()->start->type == rtSmooth; ++i)
        edges_.rotate();
    const Record *start = edges_.first()->start;
    emit(start->point(), start->type);
    for (Edge *edge = edges_.first(); edge;)
        edge = emitRun(edge);
}

// Consecutive curved edges joined at smooth vertices; a straight edge stands alone.
std::vector<Edge *> Tracer::collectRun(Edge *from) const
{
    std::vector<Edge *> run{from};
    if (from->isStraight())
        return run;
    while (run.size() < kMaxRunEdges && run.back()->end->type == rtSmooth) {
        Edge *next = run.back()->next();
        if (!next || next->isStraight())
            break;
        run.push_back(next);
    }
    return run;
}

// Fits the longest run starting at from that fits, writes it and answers the edge after it.
Edge *Tracer::emitRun(Edge *from)
{
    std::vector<Edge *> run = collectRun(from);
    RunFit fit;
    if (mode_ == 0 || from->isStraight()) {
        run.resize(1);
        fit.accepted = true;
    }
    while (!fit.accepted) {
        fit = fitRun(run);
        if (fit.accepted)
            break;
        run.resize(fit.worst > 0 ? fit.worst : run.size() - 1);
    }
    for (const bm::Point &control : fit.controls)
        emit(control, rtControl);
    const Record *end = run.back()->end;
    emit(end->point(), end->type);
    return run.back()->next();
}

} // namespace tracer
