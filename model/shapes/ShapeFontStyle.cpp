#include "model/shapes/ShapeFontStyle.h"

#include "model/shapes/ShapeExport.h"
#include "model/shapes/ShapeImpl.h"

#include "brelmark/records/Shape.h"

#include <algorithm>
#include <cmath>

namespace shape_font_style {

QColor clampedColor(const bm::Color &color)
{
    const auto unit = [](double v) { return std::clamp(v, 0.0, 1.0); };
    return QColor::fromRgbF(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
}

QBrush fillBrush(const bm::Brush &fill)
{
    if (fill.kind == bm::bkGradient && !fill.gradient.stops.empty())
        return gradientBrushFromFill(fill);
    return QBrush(clampedColor(fill.solid), fill.kind == bm::bkSolid ? Qt::SolidPattern : Qt::NoBrush);
}

Qt::PenJoinStyle joinOf(int code)
{
    return code == bm::jtBevel ? Qt::BevelJoin : code == bm::jtRound ? Qt::RoundJoin : Qt::MiterJoin;
}

Qt::PenCapStyle capOf(int code)
{
    return code == bm::ctSquare ? Qt::SquareCap : code == bm::ctRound ? Qt::RoundCap : Qt::FlatCap;
}

QPen strokePen(const bm::Shape &source)
{
    QPen pen(QBrush(QColor(0, 0, 0, 0)), 0, Qt::SolidLine, capOf(source.cap_type), joinOf(source.join_type));
    pen.setMiterLimit(3);
    const bm::Brush &stroke = source.pen;
    if (stroke.kind != bm::bkSolid && stroke.kind != bm::bkGradient) {
        pen.setStyle(Qt::NoPen);
        return pen;
    }
    const double width = std::hypot(stroke.size.x, stroke.size.y);
    pen.setStyle(width != 0 ? Qt::SolidLine : Qt::NoPen);
    pen.setColor(clampedColor(stroke.solid));
    pen.setWidthF(width);
    return pen;
}

} // namespace shape_font_style

void applyFontStyle(ShapeImpl &shape, const bm::Shape &source)
{
    shape.opacity = source.opacity;
    shape.contentLocked = source.editorFlag;
    shape.nonSpacing = source.nonSpacing;
    shape.brush = shape_font_style::fillBrush(source.body);
    shape.pen = shape_font_style::strokePen(source);
}
