#include "model/storage/BlockReader.h"

#include "model/core/ObjectImpl.h"
#include "model/storage/BlockTags.h"
#include "model/storage/GradientDescription.h"
#include "model/storage/ObjectBlocks.h"

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QTransform>
#include <QVariant>

#include <cmath>

namespace blockreaderdetail {

// Values outside Qt's enumerations keep the pen's default.
bool isPenStyle(int style)
{
    return style >= Qt::NoPen && style <= Qt::CustomDashLine;
}

bool isCapStyle(int cap)
{
    return cap == Qt::FlatCap || cap == Qt::SquareCap || cap == Qt::RoundCap;
}

bool isJoinStyle(int join)
{
    return join == Qt::MiterJoin || join == Qt::BevelJoin || join == Qt::RoundJoin || join == Qt::SvgMiterJoin;
}

} // namespace blockreaderdetail

BlockReader::BlockReader(StorageInfo *context) : context_(context)
{
}

BlockReader::~BlockReader() = default;

// Each pen field also answers to the tag of its older numbering.
void BlockReader::readPen(QPen &pen)
{
    pen = QPen();
    int tag = 0;
    while (nextTag(tag)) {
        switch (tag) {
        case tagBrush:
            if (beginBlock()) {
                QBrush brush;
                readBrush(brush);
                pen.setBrush(brush);
                endBlock();
            }
            break;
        case tagPenIsCosmetic:
        case tagIndex: {
            bool cosmetic = false;
            readBool(cosmetic);
            pen.setCosmetic(cosmetic);
            break;
        }
        case tagPenMiterLimit:
        case tagMode: {
            double limit = 0;
            readReal(limit);
            if (std::isfinite(limit))
                pen.setMiterLimit(limit);
            break;
        }
        case tagPenWidth:
        case tagMarkerKey: {
            double width = 0;
            readReal(width);
            // Qt refuses negative widths; NaN fails the test too.
            if (width >= 0)
                pen.setWidthF(width);
            break;
        }
        case tagPenJoinStyle:
        case tagFlags: {
            int join = 0;
            readInt(join);
            if (blockreaderdetail::isJoinStyle(join))
                pen.setJoinStyle(Qt::PenJoinStyle(join));
            break;
        }
        case tagPenCapStyle:
        case tagPosition: {
            int cap = 0;
            readInt(cap);
            if (blockreaderdetail::isCapStyle(cap))
                pen.setCapStyle(Qt::PenCapStyle(cap));
            break;
        }
        case tagStyle: {
            int style = 0;
            readInt(style);
            if (blockreaderdetail::isPenStyle(style))
                pen.setStyle(Qt::PenStyle(style));
            break;
        }
        default:
            break;
        }
    }
}

void BlockReader::readBrush(QBrush &brush)
{
    int style = Qt::SolidPattern;
    QColor color(Qt::black);
    QVariant gradient;
    int tag = 0;
    while (nextTag(tag)) {
        if (tag == tagStyle) {
            readInt(style);
        } else if (tag == tagColor) {
            readColor(color);
        } else if (tag == tagGradient) {
            readVariantMap(gradient);
        } else {
            QVariant unused;
            readVariantMap(unused);
        }
    }
    const bool gradientStyle = style >= Qt::LinearGradientPattern && style <= Qt::ConicalGradientPattern;
    if (gradientStyle && brushFromGradientDescription(gradient.toMap(), brush))
        return;
    if (gradientStyle || style < Qt::NoBrush || style > Qt::TexturePattern) {
        brush = QBrush(color);
        return;
    }
    brush = QBrush(color, Qt::BrushStyle(style));
}

void BlockReader::readTransform(QTransform &transform)
{
    // m11, m12, m21, m22, dx, dy, then m13, m23, m33.
    double m[9] = {1, 0, 0, 1, 0, 0, 0, 0, 1};
    int tag = 0;
    while (nextTag(tag)) {
        int field = -1;
        if (tag <= tagXScale && tag >= tagProjectionScale)
            field = tagXScale - tag;
        else if (tag <= -3 && tag >= -8)
            field = -3 - tag;
        if (field >= 0)
            readReal(m[field]);
    }
    transform = QTransform(m[0], m[1], m[6], m[2], m[3], m[7], m[4], m[5], m[8]);
}

bool BlockReader::hasMore()
{
    return true;
}

void BlockReader::dumpStack()
{
}

int BlockReader::readObjectType()
{
    return peekObjectType(*this);
}

void BlockReader::readObject(mvObject &object)
{
    object = ::readObject(*this);
}

void BlockReader::readTypedObject(mvObject &object, int type)
{
    object = ::readObject(*this, type);
}

bool BlockReader::readOwnObject(mvObject &, int)
{
    return false;
}
