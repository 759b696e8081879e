#include "model/storage/JsonReadRules.h"

#include "model/storage/BlockReader.h"
#include "model/storage/BlockTags.h"

#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QStringList>

#include <cmath>

namespace jsonio {

namespace {

const QHash<int, int> &memberWeights()
{
    static const QHash<int, int> weights = [] {
        const QVector<QVector<int>> byWeight = {
            {tagId, tagHref},
            {tagObjectType},
            {}, {}, {}, {},
            {tagName},
            {tagUnicodes, tagVersion, tagGlyphsCount},
            {tagFont, tagUpm, tagLastModified},
            {tagWorkspace, tagColorFlag, tagMark},
            {tagElementData, tagImage, tagSticker, tagGlyphs, tagEdges, tagContours, tagElements, tagLayers,
             tagGlobal, tagSvg},
            {tagTransform, tagAxis, tagRoutes, tagGuidelines, tagHorizontal, tagActiveLayerIx},
            {tagPen, tagDictRoute, tagMask, tagNodeLinks, tagHints, tagVertical, tagNote},
            {tagOtClasses, tagClasses, tagPinPoints, tagPenIndex, tagAdvanceWidth, tagIndex},
            {tagContour, tagComposite, tagBrush, tagFeatures, tagAdvanceHeight},
            {tagHinting, tagGuidelineH, tagIncludes, tagMetricsLeft, tagBrushIndex, tagPosition},
            {tagBuilder, tagGuidelineV, tagInfo, tagCenter, tagMetricsRight, tagOpacity},
            {tagElement, tagNode0, tagMeta, tagMetricsWidth, tagLocked},
            {tagPinPoint, tagTags, tagMasters, tagDelta, tagActive},
            {tagVector, tagConstOffset},
            {tagNode1},
            {tagExpr},
            {tagMarker},
            {tagThickness},
            {tagNodeThickness},
            {tagXml},
            {tagVertex1},
            {tagVertex2},
        };
        QHash<int, int> table;
        for (int weight = 0; weight < byWeight.size(); ++weight)
            for (const int tag : byWeight.at(weight))
                table.insert(tag, weight);
        return table;
    }();
    return weights;
}

} // namespace

bool isTypedElementArray(int tag)
{
    switch (tag) {
    case tagGlyphs: case tagIncludes: case tagZones: case tagCustomGuidelines: case tagNodeLinks:
    case tagPinPoints: case tagEdges: case tagContours: case tagElements: case tagLayers:
    case tagGuidelines: case tagAnchors: case tagHints: case tagBlocks: case tagVariables:
        return true;
    default:
        return false;
    }
}

int memberOrderWeight(int tag) { return memberWeights().value(tag, 99999); }

char charFromText(const QString &text)
{
    if (text.isEmpty())
        return 0;
    const ushort code = text.at(0).unicode();
    if (code < 256)
        return static_cast<char>(code);
    return text.left(1).toUtf8().at(0);
}

void pointFromText(const QString &text, QPointF &point)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() == 2)
        point = QPointF(parts.at(0).toDouble(), parts.at(1).toDouble());
}

void rectFromText(const QString &text, QRectF &rect)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() == 4)
        rect = QRectF(parts.at(0).toDouble(), parts.at(1).toDouble(), parts.at(2).toDouble(),
                      parts.at(3).toDouble());
}

quint64 uint64FromText(const QString &text)
{
    bool ok = false;
    const quint64 value = text.toULongLong(&ok);
    if (ok && !text.startsWith(QLatin1Char('-')))
        return value;
    const qint64 signedValue = text.toLongLong(&ok);
    return ok ? static_cast<quint64>(signedValue) : 0;
}

quint64 uint64FromNumber(double value)
{
    constexpr double kTwoTo63 = 9223372036854775808.0;
    constexpr double kTwoTo64 = 18446744073709551616.0;
    if (std::isnan(value))
        return 0;
    if (value >= kTwoTo64)
        return ~quint64(0);
    if (value >= kTwoTo63)
        return static_cast<quint64>(value - kTwoTo63) + (quint64(1) << 63);
    if (value >= 0)
        return static_cast<quint64>(value);
    if (value < -kTwoTo63)
        return quint64(1) << 63;
    return static_cast<quint64>(static_cast<qint64>(value));
}

QByteArray bytesFromHex(const QString &text) { return QByteArray::fromHex(text.toLatin1()); }

void readPngImageBlock(BlockReader &reader, QImage &image)
{
    if (!reader.beginBlock())
        return;
    int tag = 0;
    if (reader.nextTag(tag) && tag == tagPNG) {
        QByteArray png;
        reader.readData(png);
        image.loadFromData(png, "PNG");
    }
    reader.endBlock();
}

} // namespace jsonio
