#include "model/guides/GuideLine.h"

#include "model/guides/GuideLineImpl.h"

#include <QRegularExpression>

#include <algorithm>

namespace guidelineorderdetail {

int paperCounter = 0;

// 0 horizontal, 1 slanted, 2 vertical.
int directionClass(const GuideLineImpl &guide)
{
    if (guide.isHorizontal())
        return 0;
    return guide.isVertical() ? 2 : 1;
}

double coordinate(const GuideLineImpl &guide)
{
    return guide.isHorizontal() ? guide.basePoint().y() : guide.basePoint().x();
}

bool isBefore(const mvGuideLine &a, const mvGuideLine &b, bool ascending)
{
    const GuideLineImpl *first = a.guideImpl();
    const GuideLineImpl *second = b.guideImpl();
    if (!first || !second)
        return first && !second;
    if (first->style != second->style)
        return first->style > second->style;
    if (first->style == gsBasicFontGuideline && first->name() != second->name())
        return first->name() < second->name();
    const int firstClass = directionClass(*first);
    const int secondClass = directionClass(*second);
    if (firstClass != secondClass)
        return firstClass < secondClass;
    const double firstCoordinate = coordinate(*first);
    const double secondCoordinate = coordinate(*second);
    if (firstCoordinate != secondCoordinate)
        return ascending ? firstCoordinate > secondCoordinate : firstCoordinate < secondCoordinate;
    // Serial ids, not addresses, so the order is the same on every run.
    return first->id() < second->id();
}

} // namespace guidelineorderdetail

int mvGuideLine::counterPaper()
{
    return ++guidelineorderdetail::paperCounter;
}

void mvGuideLine::continueCounterPaper(const QList<mvGuideLine> &guides)
{
    static const QRegularExpression pageName(QStringLiteral("^p([0-9]{1,9})$"));
    for (const mvGuideLine &guide : guides) {
        if (guide.style() != gsPageGuideline)
            continue;
        const QRegularExpressionMatch match = pageName.match(guide.name());
        if (match.hasMatch())
            guidelineorderdetail::paperCounter =
                std::max(guidelineorderdetail::paperCounter, match.captured(1).toInt());
    }
}

void mvGuideLine::sortGuideLines(QList<mvGuideLine> &guides, bool ascending)
{
    std::stable_sort(guides.begin(), guides.end(), [ascending](const mvGuideLine &a, const mvGuideLine &b) {
        return guidelineorderdetail::isBefore(a, b, ascending);
    });
}
