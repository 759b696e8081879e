// The SVG document of a shape's data turned into separate contour shapes, and font-data
// gradient fills turned into Qt brushes.
#include "model/shapes/ShapeExport.h"

#include "model/shapes/FontMatrix.h"
#include "model/shapes/Shape.h"
#include "model/shapes/ShapeDataImpl.h"
#include "model/shapes/ShapeImpl.h"

#include "brelmark/formats/svg/SvgPictureParser.h"
#include "brelmark/records/Shape.h"

#include <QLinearGradient>

#include <algorithm>
#include <sstream>

namespace shapesvg {

QColor clampedColor(const bm::Color &color)
{
    const auto unit = [](double v) { return std::clamp(v, 0.0, 1.0); };
    return QColor::fromRgbF(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
}

// Stands in for the font-data constructor of shapes: the data made from the font-data
// shape, with its placement, opacity and fill.
mvShape shapeFromFontShape(const bm::Shape &source)
{
    mvShape shape(mvShapeData(new ShapeDataImpl(source)));
    ShapeImpl *impl = shape.shapeImpl();
    impl->setMatrix(fromFontMatrix(source.matrix));
    impl->opacity = source.opacity;
    impl->brush = source.body.kind == bm::bkGradient ? gradientBrushFromFill(source.body)
                                                      : QBrush(clampedColor(source.body.solid));
    return shape;
}

// A closed contour does not repeat its first node at its end.
void dropClosingRepeats(const mvContour &contour)
{
    ContourImpl *impl = contour.contourImpl();
    if (!impl || !impl->isClosed())
        return;
    while (impl->nodeCount() > 2) {
        const mvNode first = impl->nodeList().first();
        const mvNode last = impl->nodeList().last();
        if (!first.isOn() || !last.isOn() || (first.position() - last.position()).manhattanLength() >= 0.01)
            break;
        impl->dropLast();
    }
    impl->renumberNodes();
}

} // namespace shapesvg

bool svgContentShapes(const mvShape &shape, QList<mvShape> &out)
{
    ShapeImpl *impl = shape.shapeImpl();
    const ShapeDataImpl *data = impl && impl->shapeData.isValid() ? impl->shapeData.shapeDataImpl() : nullptr;
    if (!data || data->svgData.isEmpty())
        return false;
    std::istringstream stream(data->svgData.toStdString());
    bm::ShapeList parsed;
    svg::SvgPictureParser parser;
    if (!parser.parseStream(stream, parsed) || parsed.empty())
        return false;
    const QTransform placement = impl->matrix();
    impl->setMatrix(QTransform());
    impl->transformObject.changed();
    impl->inkBox = QRectF();
    for (bm::Shape &piece : parsed) {
        piece.autoSmooth();
        piece.matrix = toFontMatrix(fromFontMatrix(piece.matrix) * placement);
        const mvShape made = shapesvg::shapeFromFontShape(piece);
        for (const mvContour &contour : made.shapeData().contours())
            shapesvg::dropClosingRepeats(contour);
        out.append(made);
    }
    return true;
}

QBrush gradientBrushFromFill(const bm::Brush &fill)
{
    if (fill.gradient.kind != 1)
        return QBrush(QLinearGradient());
    const QTransform placement = fromFontMatrix(fill.gradient.matrix);
    bm::Gradient normalised = fill.gradient;
    normalised.mergeStops();
    QLinearGradient gradient(placement.map(QPointF(fill.gradient.start.x, fill.gradient.start.y)),
                             placement.map(QPointF(fill.gradient.end.x, fill.gradient.end.y)));
    gradient.setInterpolationMode(QGradient::ComponentInterpolation);
    for (const bm::GradientStop &stop : normalised.stops)
        gradient.setColorAt(stop.position, shapesvg::clampedColor(stop.color));
    return QBrush(gradient);
}
