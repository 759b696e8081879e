// The SVG document of a shape's data turned into separate contour shapes, and font-data
// gradient fills turned into Qt brushes.
#include "model/shapes/ShapeExport.h"

#include "model/shapes/FontMatrix.h"
#include "model/shapes/Shape.h"
#include "model/shapes/ShapeDataImpl.h"
#include "model/shapes/ShapeFontStyle.h"
#include "model/shapes/ShapeImpl.h"

#include "brelmark/formats/svg/SvgPictureParser.h"
#include "brelmark/records/Shape.h"

#include <QLinearGradient>

#include <sstream>

namespace shapesvg {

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
        const mvShape made(&piece);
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
        gradient.setColorAt(stop.position, shape_font_style::clampedColor(stop.color));
    return QBrush(gradient);
}
