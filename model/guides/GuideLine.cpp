#include "model/guides/GuideLine.h"

#include "model/guides/GuideLineImpl.h"

mvGuideLine::mvGuideLine(const mvObject &other) : mvSnapLine(mvObject(dynamic_cast<GuideLineImpl *>(other.impl())))
{
}

mvGuideLine::mvGuideLine(GuideLineImpl *impl) : mvSnapLine(impl) {}

mvGuideLine::mvGuideLine(double angle, const QPointF &base, uint flags, int style)
    : mvSnapLine(new GuideLineImpl(angle, base, flags, style))
{
}

mvGuideLine::mvGuideLine(const QPointF &base, const QPointF &vectorPoint, uint flags, int style)
    : mvSnapLine(new GuideLineImpl(base, vectorPoint, flags, style))
{
}

mvGuideLine::mvGuideLine(const QLineF &line, uint flags, int style) : mvGuideLine(line.p1(), line.p2(), flags, style) {}

mvGuideLine mvGuideLine::createInstance()
{
    return mvGuideLine(0.0, QPointF(), 0, gsUndefined);
}

GuideLineImpl *mvGuideLine::guideImpl() const
{
    return static_cast<GuideLineImpl *>(snapImpl());
}

void mvGuideLine::applyTransform(const QTransform &transform)
{
    if (GuideLineImpl *guide = guideImpl())
        guide->applyTransform(transform);
}

void mvGuideLine::disconnectFromContour()
{
    if (GuideLineImpl *guide = guideImpl())
        guide->disconnectFromContour();
}

mvGuideLine mvGuideLine::copyAsGuideLine() const
{
    const GuideLineImpl *guide = guideImpl();
    return guide ? mvGuideLine(guide->copy(false)) : mvGuideLine();
}

QPointF mvGuideLine::measureOffset(const QPointF &point, uint mode) const
{
    const GuideLineImpl *guide = guideImpl();
    return guide ? guide->measureOffset(point, mode) : QPointF();
}

QSet<QString> mvGuideLine::tags() const
{
    const GuideLineImpl *guide = guideImpl();
    return guide ? guide->tags : QSet<QString>();
}

void mvGuideLine::setTags(const QStringList &tags)
{
    if (GuideLineImpl *guide = guideImpl())
        guide->tags = QSet<QString>(tags.cbegin(), tags.cend());
}

void mvGuideLine::addTag(const QString &tag)
{
    if (GuideLineImpl *guide = guideImpl())
        guide->tags.insert(tag);
}
