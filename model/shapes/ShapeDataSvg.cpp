#include "model/shapes/ShapeDataImpl.h"

#include "model/shapes/SvgViewBox.h"

#include "brelmark/sfnt/tables/colour/Gzip.h"

#include <string>

namespace shape_svg {

bool isGzip(const QByteArray &bytes)
{
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes.at(0)) == 31 &&
           static_cast<unsigned char>(bytes.at(1)) == 139;
}

// The plain document, or an error when the bytes are refused.
QString decodeSource(const QByteArray &bytes, QByteArray &source)
{
    if (!isGzip(bytes)) {
        if (static_cast<std::size_t>(bytes.size()) > ot::kMaxInflatedDocument)
            return QStringLiteral("The SVG document is larger than 32 MiB.");
        source = bytes;
        return QString();
    }
    if (bytes.size() > ShapeDataImpl::kMaxCompressedSvgBytes)
        return QStringLiteral("The compressed SVG document is larger than 8 MB.");
    std::string inflated;
    switch (ot::gunzip(bytes.toStdString(), inflated)) {
    case ot::GunzipResult::Done:
        source = QByteArray::fromStdString(inflated);
        return QString();
    case ot::GunzipResult::TooLarge:
        return QStringLiteral("The compressed SVG document inflates past 32 MiB.");
    case ot::GunzipResult::Failed:
        break;
    }
    return QStringLiteral("The compressed SVG document is damaged.");
}

} // namespace shape_svg

double ShapeDataImpl::setSvgContent(const QByteArray &bytes, bool /*convert*/)
{
    return loadSvgContent(bytes).viewBoxOrigin.y();
}

SvgContentResult ShapeDataImpl::loadSvgContent(const QByteArray &bytes)
{
    SvgContentResult result;
    QByteArray source;
    if (bytes.size() >= 5) {
        result.error = shape_svg::decodeSource(bytes, source);
        if (!result.error.isEmpty())
            return result;
    }
    image = QImage();
    shapeType = ShapeImage;
    clearContours();
    if (bytes.size() < 5)
        return result;
    svgData = source;
    svg_view_box::takeRootViewBox(svgData, result.viewBoxOrigin);
    if (svgData.isEmpty())
        svgData = source;
    svgRenderer.load(svgData);
    return result;
}
