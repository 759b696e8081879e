#pragma once

#include "model/core/ModelType.h"
#include "model/guides/SnapLine.h"

#include <QLineF>
#include <QList>
#include <QSet>
#include <QStringList>

class GuideLineImpl;

// The handle of a guide line. The constructors add AbsoluteMarkersPos to the flags.
class mvGuideLine : public mvSnapLine {
public:
    mvGuideLine() = default;
    // Shares the object when it is a guide line; any other object gives the null handle.
    mvGuideLine(const mvObject &other);
    explicit mvGuideLine(GuideLineImpl *impl);
    // The angle (degrees) is stored as given; the vector stays (100, 0).
    mvGuideLine(double angle, const QPointF &base, uint flags = mvSnaps::Vector, int style = gsPageGuideline);
    mvGuideLine(const QPointF &base, const QPointF &vectorPoint, uint flags = mvSnaps::Vector,
                int style = gsPageGuideline);
    mvGuideLine(const QLineF &line, uint flags = mvSnaps::Vector, int style = gsPageGuideline);
    // Base (0, 0), vector (100, 0), no flags but AbsoluteMarkersPos, no style.
    static mvGuideLine createInstance();

    static int instanceType() { return ModelType::GuideLine; }
    static bool isGuideLine(const mvObject &object) { return object.typeId() == ModelType::GuideLine; }

    GuideLineImpl *guideImpl() const;

    // The next number of the process-wide page-guide counter (1, 2, 3 ...); new page
    // guides are named "p" and that number.
    static int counterPaper();
    // Raises the counter to the highest "p<number>" page guide among the guides, so a
    // workspace that opens with named page guides goes on after them.
    static void continueCounterPaper(const QList<mvGuideLine> &guides);
    // Larger styles first; font guides of the basic style by name; horizontal guides,
    // then slanted ones, then vertical ones; by coordinate, the larger first when
    // ascending is set (so it is named for the panels it fills); null guides last.
    static void sortGuideLines(QList<mvGuideLine> &guides, bool ascending = true);

    void applyTransform(const QTransform &transform);
    void disconnectFromContour();
    // A copy that does not share the tag set.
    mvGuideLine copyAsGuideLine() const;
    // The offset to the line along a vertical (mode 64) or horizontal (128) through the point.
    QPointF measureOffset(const QPointF &point, uint mode) const;

    QSet<QString> tags() const;
    // Without notification.
    void setTags(const QStringList &tags);
    void addTag(const QString &tag);
    bool hasTags() const { return !tags().isEmpty(); }
};

Q_DECLARE_TYPEINFO(mvGuideLine, Q_MOVABLE_TYPE);
