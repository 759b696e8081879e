#include "model/shapes/Shape.h"

#include "model/shapes/FontMatrix.h"
#include "model/shapes/ShapeFontStyle.h"
#include "model/shapes/ShapeHandleAccess.h"

#include "brelmark/records/Shape.h"

namespace shape_font_assign {

mvShapeData dataOf(const bm::Shape *source)
{
    return source ? mvShapeData(new ShapeDataImpl(*source)) : mvShapeData();
}

} // namespace shape_font_assign

mvShape::mvShape(const bm::Shape *source) : mvObject(new ShapeImpl(shape_font_assign::dataOf(source)))
{
    if (!source)
        return;
    ShapeImpl *shape = shapeImpl();
    shape->setMatrix(fromFontMatrix(source->matrix));
    applyFontStyle(*shape, *source);
}

void mvShape::assign(const bm::Shape &source)
{
    ShapeImpl *shape = liveImpl();
    ShapeDataImpl *data = shape_handle::liveData(shape);
    if (!data)
        return;
    shape->setMatrix(fromFontMatrix(source.matrix));
    shape->transformObject.changed();
    applyStyleRecord(source);
    if (!source.picture.isEmpty()) {
        // The data constructor knows how to read every bitmap depth.
        shapeData().setImage(shape_font_assign::dataOf(&source).image());
    } else if (source.hasSvgData()) {
        const auto *bytes = reinterpret_cast<const char *>(source.svgData.data());
        setSvgContent(QByteArray(bytes, int(qMin<std::size_t>(source.svgData.size(), INT_MAX))));
    } else {
        data->assignContours(source);
        data->notifyChanged();
    }
    shape->inkBox = QRectF();
    shape->notifyChanged();
}

void mvShape::applyStyleRecord(const bm::Shape &record)
{
    ShapeImpl *shape = liveImpl();
    if (!shape)
        return;
    applyFontStyle(*shape, record);
    shape->penIndex = shape->brushIndex = -1;
    shape->inkBox = QRectF();
    shape->notifyChanged();
}
