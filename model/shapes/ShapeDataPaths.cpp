#include "model/shapes/ShapeDataImpl.h"

#include "model/segments/ContourSegmentWalk.h"

namespace shape_paths_detail {

// The records whose corner lies inside the filled outline; the outline is built on first
// need, as most contours have no loops at all.
QVector<VisibleSegment> loopsInsideFill(const QVector<VisibleSegment> &records, const QList<mvContour> &contours,
                                        QPainterPath &fill)
{
    if (fill.isEmpty()) {
        for (const mvContour &contour : contours)
            if (isLiveObject(contour) && contour.closed())
                fill.addPath(contour.path());
        fill.setFillRule(Qt::WindingFill);
    }
    QVector<VisibleSegment> inside;
    for (const VisibleSegment &record : records)
        if (fill.contains(record.probe()))
            inside.append(record);
    return inside;
}

// One sub-path over the stretches between consecutive loops, the loops left out.
QPainterPath pathAroundLoops(const mvContour &contour, const QVector<VisibleSegment> &records)
{
    QVector<CurveEx> pieces;
    const int count = records.size();
    for (int i = 1; i <= count; ++i)
        contour.appendStretch(records.at(i - 1).endParam, records.at(i % count).startParam, pieces);
    QPainterPath path;
    if (pieces.isEmpty())
        return path;
    path.moveTo(pieces.first().p0());
    for (const CurveEx &piece : qAsConst(pieces))
        piece.appendToPath(path, false);
    path.closeSubpath();
    return path;
}

} // namespace shape_paths_detail

// A package could switch loop processing off; this build has no package model, and
// data without an owning package always builds the map.
void ShapeDataImpl::buildVisibleSegmentMap()
{
    if (visibleSegmentsValid)
        return;
    visibleSegmentMap.clear();
    const bool orientation = area() > 0;
    QPainterPath fill;
    for (const mvContour &contour : qAsConst(contours)) {
        if (!isLiveObject(contour))
            continue;
        QVector<VisibleSegment> records;
        if (!findLoops(contour, records, orientation))
            continue;
        records = shape_paths_detail::loopsInsideFill(records, contours, fill);
        if (!records.isEmpty())
            visibleSegmentMap.insert(contour.contourImpl(), records);
    }
    visibleSegmentsValid = true;
}

void ShapeDataImpl::ensurePaths()
{
    if (pathsValid)
        return;
    if (useVisibleSegments)
        buildVisibleSegmentMap();
    QPainterPath closedOutline;
    QPainterPath openOutline;
    for (const mvContour &contour : qAsConst(contours)) {
        if (!isLiveObject(contour))
            continue;
        if (!contour.closed()) {
            openOutline.addPath(contour.path());
            continue;
        }
        const QVector<VisibleSegment> *loops =
            useVisibleSegments ? visibleSegmentMap.find(contour.contourImpl()) : nullptr;
        if (loops)
            closedOutline.addPath(shape_paths_detail::pathAroundLoops(contour, *loops));
        else
            closedOutline.addPath(contour.path());
    }
    if (!closedOutline.isEmpty())
        closedOutline.setFillRule(Qt::WindingFill);
    closedPath = closedOutline;
    openedPath = openOutline;
    pathsValid = true;
}

const QVector<CurveEx> &ShapeDataImpl::curveSegments()
{
    if (!segments.isEmpty())
        return segments;
    for (int i = 0; i < contours.size(); ++i) {
        if (!isLiveObject(contours.at(i)))
            continue;
        forEachContourSegment(contours.at(i), [this, i](const CurveEx &segment) {
            segments.append(segment);
            segments.last().contourIx = i;
            segments.last().updateBRect();
        });
    }
    return segments;
}
