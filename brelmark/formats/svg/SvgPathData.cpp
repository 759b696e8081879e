#include "brelmark/formats/svg/SvgPathData.h"

#include "brelmark/formats/svg/SvgNumber.h"

#include <initializer_list>
#include <iterator>
#include <vector>

namespace svg {

namespace {

class SvgPathBuilder {
public:
    std::string text;

    void contour(const bm::Contour &contour)
    {
        if (contour.nodes.empty())
            return;
        const bm::Point start = contour.nodes.front().point;
        command('M', {start});
        for (auto it = std::next(contour.nodes.begin()); it != contour.nodes.end(); ++it) {
            if (it->kind == bm::bmOFFCURVE || it->kind == bm::bmCURVE) {
                pending_.push_back(it->point);
                quadratic_ = it->kind == bm::bmOFFCURVE;
            } else {
                segmentTo(it->point);
            }
        }
        if (contour.open)
            return;
        // Z draws a closing line itself; only a closing curve needs its own command.
        if (!pending_.empty())
            segmentTo(start);
        text += " Z";
    }

private:
    std::vector<bm::Point> pending_;
    bool quadratic_ = false;

    void command(char letter, std::initializer_list<bm::Point> points)
    {
        if (!text.empty())
            text += ' ';
        text += letter;
        for (const bm::Point &p : points)
            text += ' ' + svgNumber(p.x) + ' ' + svgNumber(p.y);
    }

    void segmentTo(const bm::Point &end)
    {
        if (pending_.empty())
            command('L', {end});
        else if (!quadratic_ && pending_.size() == 2)
            command('C', {pending_[0], pending_[1], end});
        else
            quadraticRun(end);
        pending_.clear();
    }

    // Consecutive off-curve points meet at their midpoints.
    void quadraticRun(const bm::Point &end)
    {
        for (std::size_t i = 0; i + 1 < pending_.size(); ++i) {
            const bm::Point mid{(pending_[i].x + pending_[i + 1].x) / 2, (pending_[i].y + pending_[i + 1].y) / 2};
            command('Q', {pending_[i], mid});
        }
        command('Q', {pending_.back(), end});
    }
};

} // namespace

std::string pathData(const bm::ContourList &contours)
{
    SvgPathBuilder builder;
    for (const bm::Contour &contour : contours)
        builder.contour(contour);
    return builder.text;
}

} // namespace svg
