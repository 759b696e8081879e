#include "model/shapes/ShapeData.h"

#include "model/shapes/ContourOrientation.h"
#include "model/shapes/ShapeDataImpl.h"

namespace shape_data_directions {

// A closed contour with two points on its outline that tell whether another contour
// holds it, its orientation and the orientation it should get.
struct DirectionProbe {
    mvContour contour;
    QPointF first;
    QPointF middle;
    bool positive = false;
    bool wanted = false;
};

bool isPositive(const mvContour &contour)
{
    return contour.cachedArea() > 0;
}

// Non-zero winding: a loop of a self-crossing contour counts as inside.
bool holdsPoint(const mvContour &contour, const QPointF &point)
{
    QPainterPath path = contour.path();
    path.setFillRule(Qt::WindingFill);
    return path.contains(point);
}

QVector<DirectionProbe> probesOf(const QList<mvContour> &contours, bool wanted)
{
    QVector<DirectionProbe> probes;
    for (const mvContour &contour : contours) {
        if (contour.isNull() || !contour.closed() || contour.nodesCount() < 2)
            continue;
        const QVector<CurveEx> &segments = contour.segments();
        if (segments.isEmpty())
            continue;
        DirectionProbe probe;
        probe.contour = contour;
        probe.first = segments.first().p0();
        probe.middle = segments.at(segments.size() / 2).p1();
        probe.positive = isPositive(contour);
        probe.wanted = wanted;
        probes.append(probe);
    }
    return probes;
}

// Every contour that another holds turns the wanted direction over once.
void alternateByNesting(QVector<DirectionProbe> &probes)
{
    for (int i = 0; i < probes.size(); ++i)
        for (int j = 0; j < probes.size(); ++j)
            if (i != j && holdsPoint(probes.at(i).contour, probes.at(j).first)
                && holdsPoint(probes.at(i).contour, probes.at(j).middle))
                probes[j].wanted = !probes.at(j).wanted;
}

bool fixSingle(const mvContour &contour, bool wanted)
{
    if (contour.isNull() || !contour.closed() || contour.nodesCount() < 2 || isPositive(contour) == wanted)
        return false;
    contour_orientation::reverse(contour);
    return true;
}

} // namespace shape_data_directions

bool mvShapeData::fixContourDirections(bool positive)
{
    ShapeDataImpl *data = liveImpl();
    if (!data || data->contours.isEmpty())
        return false;
    bool reversed = false;
    if (data->contours.size() == 1) {
        reversed = shape_data_directions::fixSingle(data->contours.first(), positive);
    } else {
        QVector<shape_data_directions::DirectionProbe> probes =
            shape_data_directions::probesOf(data->contours, positive);
        shape_data_directions::alternateByNesting(probes);
        for (const auto &probe : qAsConst(probes))
            if (probe.positive != probe.wanted) {
                contour_orientation::reverse(probe.contour);
                reversed = true;
            }
    }
    if (reversed) {
        data->invalidateGeometry();
        data->notifyChanged();
    }
    return reversed;
}
