#include "brelmark/sfnt/tables/cff/CharStringBuilder.h"

#include "brelmark/geometry/curves/Point.h"
#include "brelmark/geometry/pens/Transfer.h"
#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/sfnt/tables/cff/CharstringEncoding.h"

#include <algorithm>
#include <cmath>

namespace bm {

namespace {

constexpr int kCsRmoveto = 21;
constexpr int kCsRlineto = 5;
constexpr int kCsRrcurveto = 8;
constexpr int kCsEndchar = 14;

// Streams contours into relative Type 2 drawing operators.
class CharStringPen : public Transfer {
public:
    CharStringPen(const ot::CffMatrix &m, bool keepFractional, std::vector<std::uint8_t> &out,
                  std::vector<double> &widthOperand, CharStringBuilder::Box &box)
        : m_(m), keepFractional_(keepFractional), out_(out), widthOperand_(widthOperand), box_(box)
    {
    }

    bool beginLayer(double, double, const std::string &, bool, bool, int) override { return true; }
    bool beginShape(const std::string &, int, bool) override { return true; }
    bool beginContour(int, int) override
    {
        offCurves_.clear();
        return true;
    }
    void moveTo(const Point &p, int) override
    {
        start_ = p;
        last_ = p;
        const Point q = place(p);
        include(q);
        operands({q.x - current_.x, q.y - current_.y});
        current_ = q;
        ot::appendCffOperator(out_, kCsRmoveto);
    }
    void lineTo(const Point &p, int) override
    {
        if (!offCurves_.empty()) {
            quadraticsTo(p);
            return;
        }
        const Point q = place(p);
        include(q);
        last_ = p;
        operands({q.x - current_.x, q.y - current_.y});
        current_ = q;
        ot::appendCffOperator(out_, kCsRlineto);
    }
    void offCurve(const Point &p, int) override { offCurves_.push_back(p); }
    void curveTo(const Point &c1, const Point &c2, const Point &p, int) override { cubic(c1, c2, p); }
    void endContour(bool) override
    {
        if (!offCurves_.empty())
            quadraticsTo(start_);
    }

private:
    Point place(const Point &p) const
    {
        const Point q(m_[0] * p.x + m_[2] * p.y + m_[4], m_[1] * p.x + m_[3] * p.y + m_[5]);
        return keepFractional_ ? q : Point(roundHalfAway(q.x), roundHalfAway(q.y));
    }

    void include(const Point &q) { CharStringBuilder::include(box_, q); }

    // The width goes before the first operands of the charstring.
    void operands(std::initializer_list<double> values)
    {
        for (double w : widthOperand_)
            ot::appendCharStringNumber(out_, w);
        widthOperand_.clear();
        for (double v : values)
            ot::appendCharStringNumber(out_, v);
    }

    void cubic(const Point &c1, const Point &c2, const Point &p)
    {
        const Point a = place(c1);
        const Point b = place(c2);
        const Point e = place(p);
        CharStringBuilder::includeCurve(box_, current_, a, b, e);
        operands({a.x - current_.x, a.y - current_.y, b.x - a.x, b.y - a.y, e.x - b.x, e.y - b.y});
        current_ = e;
        last_ = p;
        ot::appendCffOperator(out_, kCsRrcurveto);
    }

    // A run of quadratic off-curve points ending at p; implied on-curve points between them.
    void quadraticsTo(const Point &p)
    {
        std::vector<Point> controls;
        controls.swap(offCurves_);
        Point from = last_;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Point &q = controls[i];
            const Point to = i + 1 < controls.size() ? (q + controls[i + 1]) * 0.5 : p;
            cubic(from + (q - from) * (2.0 / 3.0), to + (q - to) * (2.0 / 3.0), to);
            from = to;
        }
    }

    const ot::CffMatrix &m_;
    bool keepFractional_;
    std::vector<std::uint8_t> &out_;
    std::vector<double> &widthOperand_;
    CharStringBuilder::Box &box_;
    Point current_;
    Point start_;
    Point last_;
    std::vector<Point> offCurves_;
};

} // namespace

void CharStringBuilder::configure(bool hinting, bool isCid)
{
    hinting_ = hinting;
    isCid_ = isCid;
}

void CharStringBuilder::setWidths(double defaultWidthX, double nominalWidthX)
{
    defaultWidthX_ = defaultWidthX;
    nominalWidthX_ = nominalWidthX;
}

void CharStringBuilder::convert(const Glyph &glyph) { charStrings_.push_back(charStringOf(glyph, box_)); }

std::vector<std::uint8_t> CharStringBuilder::charStringOf(const Glyph &glyph, Box &box) const
{
    std::vector<std::uint8_t> out;
    const double width = roundHalfAway(std::max(0.0, glyph.advanceWidth()) * transform_[0]);
    std::vector<double> widthOperand;
    if (width != defaultWidthX_)
        widthOperand.push_back(width - nominalWidthX_);
    CharStringPen pen(transform_, keepFractional_, out, widthOperand, box);
    if (const BrelmarkData *data = glyph.bmData()) {
        if (const Layer *layer = const_cast<BrelmarkData *>(data)->exportLayer(false))
            layer->transferTo(pen);
    }
    for (double w : widthOperand)
        ot::appendCharStringNumber(out, w);
    ot::appendCffOperator(out, kCsEndchar);
    return out;
}

void CharStringBuilder::include(Box &box, const Point &q)
{
    if (box.empty) {
        box = {q.x, q.y, q.x, q.y, false};
    } else {
        box.xMin = std::min(box.xMin, q.x);
        box.yMin = std::min(box.yMin, q.y);
        box.xMax = std::max(box.xMax, q.x);
        box.yMax = std::max(box.yMax, q.y);
    }
}

// The curve's end and its extremes: where the derivative of a coordinate is 0 inside (0, 1).
void CharStringBuilder::includeCurve(Box &box, const Point &p0, const Point &p1, const Point &p2, const Point &p3)
{
    include(box, p3);
    for (int axis = 0; axis < 2; ++axis) {
        const auto c = [axis](const Point &p) { return axis == 0 ? p.x : p.y; };
        const double a = -c(p0) + 3 * c(p1) - 3 * c(p2) + c(p3);
        const double b = 2 * (c(p0) - 2 * c(p1) + c(p2));
        const double k = c(p1) - c(p0);
        double roots[2];
        int count = 0;
        if (std::abs(a) < 1e-12) {
            if (std::abs(b) > 1e-12)
                roots[count++] = -k / b;
        } else {
            const double disc = b * b - 4 * a * k;
            if (disc >= 0) {
                roots[count++] = (-b + std::sqrt(disc)) / (2 * a);
                roots[count++] = (-b - std::sqrt(disc)) / (2 * a);
            }
        }
        for (int i = 0; i < count; ++i) {
            const double t = roots[i];
            if (t <= 0 || t >= 1)
                continue;
            const double u = 1 - t;
            include(box, p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
        }
    }
}

void CharStringBuilder::unite(Box &into, const Box &other)
{
    if (other.empty)
        return;
    if (into.empty) {
        into = other;
        return;
    }
    into.xMin = std::min(into.xMin, other.xMin);
    into.yMin = std::min(into.yMin, other.yMin);
    into.xMax = std::max(into.xMax, other.xMax);
    into.yMax = std::max(into.yMax, other.yMax);
}

} // namespace bm
