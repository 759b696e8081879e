#include "model/storage/BlockWriter.h"

#include "model/storage/BlockTags.h"
#include "model/storage/GradientDescription.h"

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QTransform>
#include <QVariant>

namespace blockwriterdetail {

// The colour a gradient shows halfway, between the stops around 0.5.
QColor colorAtHalf(const QGradientStops &stops)
{
    if (stops.isEmpty())
        return QColor(Qt::black);
    QGradientStop before = stops.first();
    for (const QGradientStop &stop : stops) {
        if (stop.first >= 0.5) {
            const double span = stop.first - before.first;
            const double t = span > 0 ? (0.5 - before.first) / span : 0.0;
            const auto mix = [t](double a, double b) { return a + (b - a) * t; };
            return QColor::fromRgbF(mix(before.second.redF(), stop.second.redF()),
                                    mix(before.second.greenF(), stop.second.greenF()),
                                    mix(before.second.blueF(), stop.second.blueF()),
                                    mix(before.second.alphaF(), stop.second.alphaF()));
        }
        before = stop;
    }
    return stops.last().second;
}

} // namespace blockwriterdetail

BlockWriter::BlockWriter(StorageInfo *context, ProgressNotifier *progress, int kind)
    : context_(context), progress_(progress), flags_(kind)
{
}

BlockWriter::~BlockWriter() = default;

void BlockWriter::writeTransform(int tag, const QTransform &transform)
{
    if (transform.type() == QTransform::TxNone)
        return;
    beginBlock(tag);
    writeTransformFields(transform);
    endBlock();
}

void BlockWriter::writeTransformFields(const QTransform &transform)
{
    writeReal(tagXScale, transform.m11(), 1);
    writeReal(tagXyScale, transform.m12(), 0);
    writeReal(tagYxScale, transform.m21(), 0);
    writeReal(tagYScale, transform.m22(), 1);
    writeReal(tagXOffset, transform.dx(), 0);
    writeReal(tagYOffset, transform.dy(), 0);
    writeReal(tagXProjection, transform.m13(), 0);
    writeReal(tagYProjection, transform.m23(), 0);
    writeReal(tagProjectionScale, transform.m33(), 1);
}

void BlockWriter::writePen(int tag, const QPen &pen, bool force)
{
    if (pen.style() == Qt::NoPen && !force)
        return;
    const QPen standard;
    beginBlock(tag);
    writeInt(tagStyle, pen.style(), standard.style());
    writeInt(tagPenCapStyle, pen.capStyle(), standard.capStyle());
    writeInt(tagPenJoinStyle, pen.joinStyle(), standard.joinStyle());
    writeReal(tagPenWidth, pen.widthF(), standard.widthF());
    writeReal(tagPenMiterLimit, pen.miterLimit(), standard.miterLimit());
    writeBool(tagPenIsCosmetic, pen.isCosmetic(), standard.isCosmetic());
    writeBrush(tagBrush, pen.brush(), false);
    endBlock();
}

void BlockWriter::writeBrush(int tag, const QBrush &brush, bool force)
{
    if (brush == QBrush(Qt::NoBrush) && !force)
        return;
    beginBlock(tag);
    const Qt::BrushStyle style = brush.style();
    if (force)
        writeIntAlways(tagStyle, style);
    else
        writeInt(tagStyle, style, brushStyleDefault());
    QColor color(Qt::black);
    if (const QGradient *gradient = brush.gradient()) {
        color = blockwriterdetail::colorAtHalf(gradient->stops());
        writeVariantMap(tagGradient, gradientDescription(*gradient));
    } else if (style == Qt::SolidPattern) {
        color = brush.color();
    }
    writeColor(tagColor, color, QColor(Qt::black));
    endBlock();
}

bool BlockWriter::isPretty() const
{
    return false;
}

void BlockWriter::setOption(uchar)
{
}

bool BlockWriter::option() const
{
    return true;
}

void BlockWriter::beginNamedBlock(const QString &name)
{
    beginBlock(blockTagId(name));
}

bool BlockWriter::beginNamedArray(const QString &name, int count)
{
    return beginArray(blockTagId(name), count);
}

int BlockWriter::brushStyleDefault() const
{
    return Qt::NoBrush;
}
