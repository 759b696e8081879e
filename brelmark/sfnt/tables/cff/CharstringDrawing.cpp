#include "brelmark/sfnt/tables/cff/CharstringInterpreter.h"

#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/tables/cff/CffCodes.h"
#include "brelmark/sfnt/tables/cff/CffTokenReader.h"

#include <cmath>

namespace ot {

std::vector<double> CharStringInterpreter::operands(std::int32_t j) const
{
    const CffOperandStack &stack = reader_->stack;
    std::vector<double> values(static_cast<std::size_t>(stack.size()));
    for (std::int32_t k = 0; k < stack.size(); ++k)
        values[static_cast<std::size_t>(k)] = stack.masterValue(k, blending_ ? j : 0);
    return values;
}

void CharStringInterpreter::closeContours()
{
    for (std::size_t j = 0; j < open_.size(); ++j) {
        bm::Contour &contour = open_[j];
        // A lone moveto draws nothing.
        if (contour.nodes.size() < 2) {
            contour.nodes.clear();
            continue;
        }
        // A last point on the first one only repeats it: the contour closes by itself.
        if (contour.nodes.size() > 1 && contour.nodes.back().isOnCurve() &&
            contour.nodes.back().point == contour.nodes.front().point)
            contour.nodes.pop_back();
        contour.autoSmooth();
        contour.autoInterpolated();
        layers_[j]->addContour(contour);
        if (j == 0)
            closedNodes_ += static_cast<std::int32_t>(contour.nodes.size());
        contour.nodes.clear();
    }
}

void CharStringInterpreter::moveTo(std::int32_t j, double dx, double dy)
{
    bm::Point &p = points_[static_cast<std::size_t>(j)];
    p = bm::Point(p.x + dx, p.y + dy);
    open_[static_cast<std::size_t>(j)].nodes.emplace_back(bm::bmMOVE, p);
}

void CharStringInterpreter::lineTo(std::int32_t j, double dx, double dy)
{
    bm::Point &p = points_[static_cast<std::size_t>(j)];
    bm::Contour &contour = open_[static_cast<std::size_t>(j)];
    if (contour.nodes.empty())
        contour.nodes.emplace_back(bm::bmMOVE, p);
    const bm::Point to(p.x + dx, p.y + dy);
    // A line to where the pen stands draws nothing; masters keep it to stay compatible.
    if (to == p && !blending_)
        return;
    p = to;
    contour.nodes.emplace_back(bm::bmLINE, p);
}

void CharStringInterpreter::curveTo(std::int32_t j, double dx1, double dy1, double dx2, double dy2, double dx3,
                                    double dy3)
{
    bm::Point &p = points_[static_cast<std::size_t>(j)];
    bm::Contour &contour = open_[static_cast<std::size_t>(j)];
    if (contour.nodes.empty())
        contour.nodes.emplace_back(bm::bmMOVE, p);
    const bm::Point c1(p.x + dx1, p.y + dy1);
    const bm::Point c2(c1.x + dx2, c1.y + dy2);
    p = bm::Point(c2.x + dx3, c2.y + dy3);
    contour.nodes.emplace_back(bm::bmCURVE, c1);
    contour.nodes.emplace_back(bm::bmCURVE, c2);
    contour.nodes.emplace_back(bm::bmLINE, p);
}

void CharStringInterpreter::moveOperator(int op)
{
    CffOperandStack &stack = reader_->stack;
    const std::int32_t needed = op == 21 ? 2 : 1;
    if (stack.size() < needed)
        throw Exception{kCffTooFewOperands};
    closeContours();
    const std::int32_t first = stack.size() - needed;
    for (std::int32_t j = 0; j < masterCount(); ++j) {
        const std::vector<double> a = operands(j);
        const double last = a.back();
        if (op == 21)
            moveTo(j, a[a.size() - 2], last);
        else if (op == 22)
            moveTo(j, last, 0);
        else
            moveTo(j, 0, last);
    }
    takeWidth(first == 1);
    stack.clear();
}

void CharStringInterpreter::drawOperator(int op)
{
    for (std::int32_t j = 0; j < masterCount(); ++j)
        drawMaster(op, j, operands(j));
    reader_->stack.clear();
}

void CharStringInterpreter::drawMaster(int op, std::int32_t j, const std::vector<double> &a)
{
    const std::size_t n = a.size();
    std::size_t i = 0;
    switch (op) {
    case 5: // rlineto
        for (; i + 2 <= n; i += 2)
            lineTo(j, a[i], a[i + 1]);
        break;
    case 6: case 7: { // hlineto, vlineto
        bool horizontal = op == 6;
        for (; i < n; ++i, horizontal = !horizontal)
            lineTo(j, horizontal ? a[i] : 0, horizontal ? 0 : a[i]);
        break;
    }
    case 8: // rrcurveto
        for (; i + 6 <= n; i += 6)
            curveTo(j, a[i], a[i + 1], a[i + 2], a[i + 3], a[i + 4], a[i + 5]);
        break;
    case 24: // rcurveline
        for (; n >= 2 && i + 6 <= n - 2; i += 6)
            curveTo(j, a[i], a[i + 1], a[i + 2], a[i + 3], a[i + 4], a[i + 5]);
        if (i + 2 <= n)
            lineTo(j, a[i], a[i + 1]);
        break;
    case 25: // rlinecurve
        for (; n >= 6 && i + 2 <= n - 6; i += 2)
            lineTo(j, a[i], a[i + 1]);
        if (i + 6 <= n)
            curveTo(j, a[i], a[i + 1], a[i + 2], a[i + 3], a[i + 4], a[i + 5]);
        break;
    case 26: case 27: { // vvcurveto, hhcurveto
        double extra = 0;
        if (n % 4 == 1)
            extra = a[i++];
        for (; i + 4 <= n; i += 4, extra = 0) {
            if (op == 27)
                curveTo(j, a[i], extra, a[i + 1], a[i + 2], a[i + 3], 0);
            else
                curveTo(j, extra, a[i], a[i + 1], a[i + 2], 0, a[i + 3]);
        }
        break;
    }
    case 30: case 31: { // vhcurveto, hvcurveto
        bool horizontal = op == 31;
        for (; i + 4 <= n; horizontal = !horizontal) {
            const bool last = n - i == 5;
            const double tail = last ? a[i + 4] : 0;
            if (horizontal)
                curveTo(j, a[i], 0, a[i + 1], a[i + 2], tail, a[i + 3]);
            else
                curveTo(j, 0, a[i], a[i + 1], a[i + 2], a[i + 3], tail);
            i += last ? 5 : 4;
        }
        break;
    }
    default:
        flex(op, j, a);
        break;
    }
}

void CharStringInterpreter::flex(int op, std::int32_t j, const std::vector<double> &a)
{
    const std::size_t needed = op == 1034 ? 7 : op == 1035 ? 13 : op == 1036 ? 9 : 11;
    if (a.size() < needed)
        throw Exception{kCffTooFewOperands};
    switch (op) {
    case 1034: // hflex
        curveTo(j, a[0], 0, a[1], a[2], a[3], 0);
        curveTo(j, a[4], 0, a[5], -a[2], a[6], 0);
        break;
    case 1035: // flex
        curveTo(j, a[0], a[1], a[2], a[3], a[4], a[5]);
        curveTo(j, a[6], a[7], a[8], a[9], a[10], a[11]);
        break;
    case 1036: // hflex1
        curveTo(j, a[0], a[1], a[2], a[3], a[4], 0);
        curveTo(j, a[5], 0, a[6], a[7], a[8], -(a[1] + a[3] + a[7]));
        break;
    default: { // flex1
        double dx = 0;
        double dy = 0;
        for (std::size_t k = 0; k < 10; k += 2) {
            dx += a[k];
            dy += a[k + 1];
        }
        curveTo(j, a[0], a[1], a[2], a[3], a[4], a[5]);
        if (std::abs(dx) > std::abs(dy))
            curveTo(j, a[6], a[7], a[8], a[9], a[10], -dy);
        else
            curveTo(j, a[6], a[7], a[8], a[9], -dx, a[10]);
        break;
    }
    }
}

} // namespace ot
