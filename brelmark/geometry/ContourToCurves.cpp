#include "brelmark/geometry/Contour.h"

#include "brelmark/geometry/ToCurve.h"

#include <iterator>
#include <vector>

namespace bm {

namespace {

// Keeps the pieces the fitter makes of one quadratic run.
class QuadraticRunCollector : public ToCurve {
public:
    std::vector<Curve> curves;

    void emitLine(const Point &p) override
    {
        curves.emplace_back(last_, p);
        last_ = p;
    }
    void emitCurve(const Curve &c) override
    {
        curves.push_back(c);
        last_ = c.q3;
    }
    void begin(const Point &p) override
    {
        ToCurve::begin(p);
        last_ = p;
    }

private:
    Point last_;
};

// Appends the cubic nodes of the run's pieces; the run's own end node is not added.
void appendRunCurves(NodeList &out, const std::vector<Curve> &curves)
{
    for (std::size_t i = 0; i < curves.size(); ++i) {
        out.emplace_back(bmCURVE, curves[i].q1);
        out.emplace_back(bmCURVE, curves[i].q2);
        if (i + 1 < curves.size())
            out.emplace_back(bmLINE, curves[i].q3, true); // an implied point joins smoothly
    }
}

} // namespace

void Contour::toCurves(double tolerance, bool shortSplines)
{
    if (!containsOffPoint())
        return;
    QuadraticRunCollector fitter;
    NodeList out;
    bool haveOnCurve = false;
    Point lastOnCurve;
    for (NodeIter it = nodes.begin(); it != nodes.end();) {
        if (it->kind != bmOFFCURVE) {
            if (it->isOnCurve()) {
                haveOnCurve = true;
                lastOnCurve = it->point;
            }
            out.push_back(*it++);
            continue;
        }
        NodeIter runEnd = it;
        while (runEnd != nodes.end() && runEnd->kind == bmOFFCURVE)
            ++runEnd;
        const bool wraps = runEnd == nodes.end();
        const NodeIter endNode = wraps ? nodes.begin() : runEnd;
        // A run that cannot be closed on an on-curve node stays quadratic.
        if (!haveOnCurve || (wraps && open) || !endNode->isOnCurve()) {
            out.insert(out.end(), it, runEnd);
            it = runEnd;
            continue;
        }
        fitter.reset();
        fitter.tolerance = tolerance;
        fitter.forceCurves = shortSplines;
        fitter.curves.clear();
        fitter.begin(lastOnCurve);
        for (; it != runEnd; ++it)
            fitter.addPoint(it->point, false, true);
        fitter.addPoint(endNode->point, true, true);
        appendRunCurves(out, fitter.curves);
    }
    nodes.swap(out);
}

} // namespace bm
