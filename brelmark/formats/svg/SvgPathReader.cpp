#include "brelmark/formats/svg/SvgPathReader.h"

#include "brelmark/formats/svg/SvgNumberScanner.h"
#include "brelmark/geometry/curves/Angles.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace svg {

namespace {

// An arc's centre and angles in the space where it is a unit circle (before the radii
// and the rotation apply), as Contour::appendArcSegment wants them.
struct UnitArc {
    double cx = 0;
    double cy = 0;
    double theta = 0;
    double delta = 0;
    double rx = 0;
    double ry = 0;
};

UnitArc unitArc(const bm::Point &from, double rx, double ry, double phi, bool largeArc, bool sweep,
                const bm::Point &to)
{
    const double c = std::cos(phi), s = std::sin(phi);
    const double hx = (from.x - to.x) / 2, hy = (from.y - to.y) / 2;
    const double x1 = c * hx + s * hy, y1 = -s * hx + c * hy;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    const double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    const double root = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
    const double coef = largeArc != sweep ? root : -root;
    const double cxp = coef * rx * y1 / ry, cyp = -coef * ry * x1 / rx;
    const double centreX = c * cxp - s * cyp + (from.x + to.x) / 2;
    const double centreY = s * cxp + c * cyp + (from.y + to.y) / 2;
    UnitArc arc;
    arc.rx = rx;
    arc.ry = ry;
    arc.cx = (c * centreX + s * centreY) / rx;
    arc.cy = (-s * centreX + c * centreY) / ry;
    arc.theta = std::atan2((y1 - cyp) / ry, (x1 - cxp) / rx);
    double delta = std::atan2((-y1 - cyp) / ry, (-x1 - cxp) / rx) - arc.theta;
    if (sweep && delta < 0)
        delta += 2 * bm::kPi;
    else if (!sweep && delta > 0)
        delta -= 2 * bm::kPi;
    arc.delta = delta;
    return arc;
}

bm::Point pathMirror(const bm::Point &control, const bm::Point &about)
{
    return {2 * about.x - control.x, 2 * about.y - control.y};
}

class PathDataReader {
public:
    PathDataReader(std::string_view d, bm::ContourList &out) : scan_(d), path_(out) {}

    void run()
    {
        char command = 0;
        while (!scan_.atEnd()) {
            const char c = scan_.peek();
            if (std::isalpha(static_cast<unsigned char>(c))) {
                scan_.advance();
                command = c;
            } else if (command == 0 || command == 'z' || command == 'Z') {
                return; // numbers with no command to repeat
            } else if (command == 'm' || command == 'M') {
                command = command == 'm' ? 'l' : 'L'; // pairs after a move draw lines
            }
            if (!step(command))
                return;
        }
    }

private:
    NumberScanner scan_;
    PathBuilder path_;
    bm::Point lastCubic_;
    bm::Point lastQuad_;
    char previous_ = 0;

    bool point(bool relative, bm::Point &p)
    {
        if (!scan_.number(p.x) || !scan_.number(p.y))
            return false;
        if (relative)
            p = p + path_.pen();
        return true;
    }

    bool coordinate(bool relative, double base, double &v)
    {
        if (!scan_.number(v))
            return false;
        if (relative)
            v += base;
        return true;
    }

    bool step(char command)
    {
        const bool rel = std::islower(static_cast<unsigned char>(command)) != 0;
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        const bool done = drawStep(kind, rel);
        previous_ = kind;
        return done;
    }

    bool drawStep(char kind, bool rel)
    {
        bm::Point p, c1, c2;
        const bm::Point pen = path_.pen();
        switch (kind) {
        case 'M':
            if (!point(rel, p))
                return false;
            path_.moveTo(p);
            return true;
        case 'L':
            if (!point(rel, p))
                return false;
            path_.lineTo(p);
            return true;
        case 'H':
            p = pen;
            if (!coordinate(rel, pen.x, p.x))
                return false;
            path_.lineTo(p);
            return true;
        case 'V':
            p = pen;
            if (!coordinate(rel, pen.y, p.y))
                return false;
            path_.lineTo(p);
            return true;
        case 'C':
            if (!point(rel, c1) || !point(rel, c2) || !point(rel, p))
                return false;
            cubic(c1, c2, p);
            return true;
        case 'S':
            c1 = previous_ == 'C' || previous_ == 'S' ? pathMirror(lastCubic_, pen) : pen;
            if (!point(rel, c2) || !point(rel, p))
                return false;
            cubic(c1, c2, p);
            return true;
        case 'Q':
            if (!point(rel, c1) || !point(rel, p))
                return false;
            quad(c1, p);
            return true;
        case 'T':
            c1 = previous_ == 'Q' || previous_ == 'T' ? pathMirror(lastQuad_, pen) : pen;
            if (!point(rel, p))
                return false;
            quad(c1, p);
            return true;
        case 'A':
            return arc(rel);
        case 'Z':
            path_.close();
            return true;
        default:
            return false;
        }
    }

    void cubic(const bm::Point &c1, const bm::Point &c2, const bm::Point &p)
    {
        path_.cubicTo(c1, c2, p);
        lastCubic_ = c2;
    }

    void quad(const bm::Point &q, const bm::Point &p)
    {
        path_.quadTo(q, p);
        lastQuad_ = q;
    }

    bool arc(bool rel)
    {
        double rx = 0, ry = 0, rotation = 0;
        bool largeArc = false, sweep = false;
        bm::Point p;
        if (!scan_.number(rx) || !scan_.number(ry) || !scan_.number(rotation) || !scan_.flag(largeArc) ||
            !scan_.flag(sweep) || !point(rel, p))
            return false;
        path_.arcTo(rx, ry, rotation, largeArc, sweep, p);
        return true;
    }
};

} // namespace

void PathBuilder::begin()
{
    if (current_.nodes.empty())
        current_.nodes.emplace_back(bm::bmMOVE, pen_);
}

void PathBuilder::moveTo(const bm::Point &p)
{
    finishOpen();
    start_ = pen_ = p;
    current_.nodes.emplace_back(bm::bmMOVE, p);
}

void PathBuilder::lineTo(const bm::Point &p)
{
    begin();
    current_.nodes.emplace_back(bm::bmLINE, p);
    pen_ = p;
}

void PathBuilder::cubicTo(const bm::Point &c1, const bm::Point &c2, const bm::Point &p)
{
    begin();
    current_.nodes.emplace_back(bm::bmCURVE, c1);
    current_.nodes.emplace_back(bm::bmCURVE, c2);
    current_.nodes.emplace_back(bm::bmLINE, p);
    pen_ = p;
}

void PathBuilder::quadTo(const bm::Point &q, const bm::Point &p)
{
    begin();
    current_.nodes.emplace_back(bm::bmOFFCURVE, q);
    current_.nodes.emplace_back(bm::bmLINE, p);
    pen_ = p;
}

void PathBuilder::arcTo(double rx, double ry, double rotation, bool largeArc, bool sweep, const bm::Point &p)
{
    if (p == pen_)
        return;
    if (rx == 0 || ry == 0) {
        lineTo(p);
        return;
    }
    begin();
    const UnitArc arc = unitArc(pen_, rx, ry, rotation * bm::kPi / 180, largeArc, sweep, p);
    // Pieces of at most a quarter turn stay close to the ellipse.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(arc.delta) / (bm::kPi / 2) - 1e-9)));
    for (int i = 0; i < pieces; ++i)
        current_.appendArcSegment(arc.cx, arc.cy, arc.theta + arc.delta * i / pieces,
                                  arc.theta + arc.delta * (i + 1) / pieces, arc.rx, arc.ry, rotation);
    current_.nodes.back().point = p; // exactly the end point, whatever the rounding
    pen_ = p;
}

void PathBuilder::close()
{
    if (current_.nodes.size() > 1 && current_.nodes.back().isOnCurve() &&
        current_.nodes.back().point == current_.nodes.front().point)
        current_.nodes.pop_back();
    if (current_.nodes.size() > 1) {
        current_.open = false;
        out_.push_back(std::move(current_));
    }
    current_ = bm::Contour();
    pen_ = start_;
}

void PathBuilder::finishOpen()
{
    if (current_.nodes.size() > 1) {
        current_.open = true;
        out_.push_back(std::move(current_));
    }
    current_ = bm::Contour();
}

void readPathData(std::string_view d, bm::ContourList &out)
{
    PathDataReader(d, out).run();
}

} // namespace svg
