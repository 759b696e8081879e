#pragma once

#include "model/guides/SnapLineImpl.h"

// The guides users and the program keep (page, glyph, shape and font guides, smart
// guides): a snap line that answers the snapping questions.
class GuideLineImpl : public SnapLineImpl {
public:
    // Distances answer this when no target is within reach.
    static constexpr double kOutOfReach = 16777215;

    // Angle in degrees; the vector stays (100, 0) whatever the angle.
    GuideLineImpl(double angle, const QPointF &base, uint flags, int style)
        : SnapLineImpl(angle, base, flags, style)
    {
    }
    GuideLineImpl(const QPointF &base, const QPointF &vectorPoint, uint flags, int style)
        : SnapLineImpl(base, vectorPoint, flags, style)
    {
    }

    // The base node, then the vector node.
    void accept(Visitor &visitor) override;
    int typeId() const override { return ModelType::GuideLine; }
    QString tag() const override { return QStringLiteral("guide"); }
    // Through the same points, with the same flags, style, name, colour, marks, tags
    // and bound nodes; markers are not copied.
    mvObject clone() const override;
    quintptr getHashCode() const override { return reinterpret_cast<quintptr>(this); }

    // Measure modes 64 and 128 answer the signed distance to the line along a vertical or
    // horizontal through the point (-1 when parallel); other modes the snapping distance:
    // end points and markers win unless the line is clearly (1.5 times) nearer.
    double distanceTo(const QPointF &point, uint mode) const override;
    // The offset that moves the point onto the target distanceTo chose: for a short guide
    // the nearest point of its segment, for a guide shorter than 0.01 its base point.
    QPointF offsetTo(const QPointF &point, uint mode) const override;
    // The offset to the line along a vertical (64) or horizontal (128) through the point;
    // (0, 0) when parallel or for another mode.
    QPointF measureOffset(const QPointF &point, uint mode) const;
    // From the point to the line through origin at the angle (degrees).
    static double distanceToLineAt(const QPointF &point, const QPointF &origin, double angle);

    // Without the tag set when sharing tags is not wanted.
    GuideLineImpl *copy(bool shareTags) const;
    void applyTransform(const QTransform &transform);
    // Replaces bound nodes by free ones where they stand.
    void disconnectFromContour();

private:
    bool measureIntersection(const QPointF &point, uint mode, QPointF &out) const;
    double nearestEndOrMarker(const QPointF &base, const QPointF &direction, const QPointF &point,
                              QPointF &offset) const;
    double distanceToLineOrSegment(const QPointF &base, const QPointF &direction, const QPointF &point) const;
    // To the point of the guide that distanceTo measures to.
    QPointF offsetToLineOrSegment(const QPointF &base, const QPointF &direction, const QPointF &point) const;
};
