// Shapes and shape data into font-data shapes.
#include "model/shapes/ShapeExport.h"

#include "model/shapes/ContourPieces.h"
#include "model/shapes/FontMatrix.h"
#include "model/shapes/Shape.h"
#include "model/shapes/ShapeDataImpl.h"
#include "model/shapes/ShapeImpl.h"

#include "brelmark/records/Shape.h"

#include <QLinearGradient>

namespace shapeexport {

bm::Color fontColor(const QColor &color)
{
    return bm::Color(color.redF(), color.greenF(), color.blueF(), color.alphaF());
}

// Join and cap styles the font data has no code for leave the target's as they were.
void exportStroke(const QPen &pen, bm::Shape &target)
{
    if (pen.color() == QColor(Qt::transparent) || pen.style() == Qt::NoPen) {
        target.pen.kind = bm::bkEmpty;
        return;
    }
    target.pen.kind = bm::bkSolid;
    target.pen.solid = fontColor(pen.color());
    target.width = pen.widthF();
    target.angle = 0;
    switch (pen.joinStyle()) {
    case Qt::MiterJoin: target.join_type = bm::jtMiter; break;
    case Qt::BevelJoin: target.join_type = bm::jtBevel; break;
    case Qt::RoundJoin: target.join_type = bm::jtRound; break;
    default: break;
    }
    switch (pen.capStyle()) {
    case Qt::FlatCap: target.cap_type = bm::ctFlat; break;
    case Qt::SquareCap: target.cap_type = bm::ctSquare; break;
    case Qt::RoundCap: target.cap_type = bm::ctRound; break;
    default: break;
    }
}

void exportLinearGradient(const QBrush &brush, bm::Brush &fill)
{
    const QGradient *gradient = brush.gradient();
    if (!gradient || gradient->type() != QGradient::LinearGradient)
        return;
    const auto &linear = *static_cast<const QLinearGradient *>(gradient);
    fill.kind = bm::bkGradient;
    fill.gradient.kind = 1;
    fill.gradient.start = bm::Point{linear.start().x(), linear.start().y()};
    fill.gradient.end = bm::Point{linear.finalStop().x(), linear.finalStop().y()};
    fill.gradient.stops.clear();
    for (const QGradientStop &stop : linear.stops())
        fill.gradient.stops.push_back(bm::GradientStop{stop.first, fontColor(stop.second)});
    fill.gradient.mergeStops();
}

QList<mvContour> exportedContours(ShapeDataImpl &data, int mode)
{
    if ((mode & 3) == 0)
        return data.contours;
    QList<mvContour> visible;
    data.visibleContours(visible, mode);
    return visible;
}

bm::Rect pictureBounds(const SvgPicture &picture)
{
    bm::Rect bounds;
    for (const bm::Shape &shape : picture.shapes())
        bounds.unite(shape.boundingBox(bm::Matrix(), false));
    return bounds;
}

// Rows of 32 bits leave with straight alpha and red first, as the font data keeps them.
void exportRaster(const QImage &image, bm::Bitmap &picture)
{
    if (image.depth() == 32) {
        const QImage straight = image.convertToFormat(QImage::Format_ARGB32).rgbSwapped();
        picture.create(std::uint32_t(straight.width()), std::uint32_t(straight.height()), 32);
        picture.setBytes(straight.constBits(), std::size_t(straight.sizeInBytes()));
        return;
    }
    const std::size_t size = std::size_t(image.sizeInBytes());
    auto *bytes = new std::uint8_t[size];
    std::copy(image.constBits(), image.constBits() + size, bytes);
    picture.assignData(std::uint32_t(image.width()), std::uint32_t(image.height()),
                       std::uint32_t(image.bytesPerLine()), std::uint32_t(image.depth()), size, bytes);
}

} // namespace shapeexport

double ShapeDataImpl::exportTo(bm::Shape &target, int mode)
{
    target.ownerData = this;
    target.name = name().toStdString();
    if (shapeType == ShapeContours) {
        target.contours.clear();
        const QList<mvContour> written = shapeexport::exportedContours(*this, mode);
        for (const mvContour &contour : written) {
            if (contour.nodesCount() < 1)
                continue;
            bm::Contour &added = target.addContour(bm::Contour());
            contourpieces::drawTo(contour, added, QTransform());
            added.opaque = target.ownerData;
        }
    } else if (shapeType == ShapeImage && !svgData.isEmpty()) {
        target.svgData.assign(svgData.constBegin(), svgData.constEnd());
        target.svgBounds = shapeexport::pictureBounds(svgRenderer);
    } else if (shapeType == ShapeImage && !image.isNull()) {
        shapeexport::exportRaster(image, target.picture);
    }
    return 0;
}

void ShapeImpl::copyToBmShape(bm::Shape &target) const
{
    const ShapeDataImpl *data = shapeData.isValid() ? shapeData.shapeDataImpl() : nullptr;
    if (excluded || !data)
        return;
    for (const mvContour &contour : data->contours) {
        const ContourImpl *impl = contour.contourImpl();
        bm::Contour &added = target.addContour(bm::Contour());
        if (impl)
            contourpieces::drawTo(contour, added, impl->transform * matrix());
    }
}

void convertToBmShape(const mvShape &shape, bm::Shape &target, int mode)
{
    const ShapeImpl *impl = shape.shapeImpl();
    if (!impl || impl->isReleased())
        return;
    target.opacity = impl->opacity;
    target.matrix = toFontMatrix(impl->matrix());
    target.body.solid = shapeexport::fontColor(impl->brush.color());
    shapeexport::exportStroke(impl->pen, target);
    shapeexport::exportLinearGradient(impl->brush, target.body);
    if (ShapeDataImpl *data = impl->shapeData.isValid() ? impl->shapeData.shapeDataImpl() : nullptr)
        data->exportTo(target, mode);
    target.editorFlag = impl->contentLocked;
    target.nonSpacing = impl->nonSpacing;
}
