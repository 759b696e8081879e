// The pin's block form (compact and JSON) and the older tagged stream.
#include "model/guides/PinPoint.h"

#include "model/core/ObjectExtra.h"
#include "model/storage/BlockReader.h"
#include "model/storage/BlockTags.h"
#include "model/storage/BlockWriter.h"
#include "model/storage/LegacyStreamReader.h"
#include "model/storage/StorageInfo.h"

#include <QRegularExpression>

namespace pinblocks_detail {

constexpr int cloudBit = 2;
constexpr int anchorBit = 1;
constexpr int appearanceShift = 16;

// Tags of the older tagged stream: the pin's own and those of its position property.
constexpr int legacyName = -4;
constexpr int legacyStyle = -9;
constexpr int legacyPosition = -45;
constexpr int legacyCloud = -46;
constexpr int legacyAnchor = -47;
constexpr int legacyPositionProperty = -48;
constexpr int legacyPropertyParamType = -53;
constexpr int legacyPropertyExprY = -52;
constexpr int legacyPropertyExprX = -51;
constexpr int legacyPropertyIgnored = -50;
constexpr int legacyPropertyAttr = -49;
constexpr int legacyPropertyPoint = -8;

QString withoutLineBreaks(QString text)
{
    static const QRegularExpression breaks(QStringLiteral("[\\r\\n\\t]"));
    return text.remove(breaks);
}

// Compact blocks cannot step over a value of unknown kind; JSON ones can.
bool canSkipUnknown(const BlockReader &reader)
{
    return reader.context() && reader.context()->isJson();
}

// JSON keys are tag names, and "anchor" names the anchor object block first.
bool isJsonAnchorKey(const BlockReader &reader, int tag)
{
    return tag == tagAnchor && canSkipUnknown(reader);
}

} // namespace pinblocks_detail

void PinPointImpl::writeBlock(BlockWriter &writer) const
{
    writer.writeBytes(tagName, name().toUtf8());
    writer.writePoint(tagPoint, position, QPointF());
    if (writer.isJson()) {
        writer.writeBool(tagShapeBound, style == ShapeBound, false);
        writer.writeBool(tagCloud, cloud, true);
        writer.writeBool(tagAnchorAttribute, anchor, false);
        writer.writeInt(tagAppearance, appearance, 0);
    } else {
        const int flags = (cloud ? pinblocks_detail::cloudBit : 0) | (anchor ? pinblocks_detail::anchorBit : 0) |
                          int(uint(appearance) << pinblocks_detail::appearanceShift);
        writer.writeInt(tagStyle, style, 0);
        writer.writeIntAlways(tagFlags, flags);
    }
    writer.writeString(tagExprX, expressionXText(), QString());
    writer.writeString(tagExprY, expressionYText(), QString());
}

bool PinPointImpl::readBlock(BlockReader &reader)
{
    style = FreePosition;
    cloud = true;
    anchor = false;
    expressionX = mvExpression();
    expressionY = mvExpression();
    QString textX;
    QString textY;
    int tag = 0;
    while (reader.nextTag(tag)) {
        if (tag == tagName) {
            QString text;
            reader.readText(text);
            extra().name = pinblocks_detail::withoutLineBreaks(text);
        } else if (tag == tagPoint) {
            reader.readPoint(position);
        } else if (tag == tagStyle) {
            reader.readInt(style);
        } else if (tag == tagFlags) {
            int flags = 0;
            reader.readInt(flags);
            cloud = (flags & pinblocks_detail::cloudBit) != 0;
            anchor = (flags & pinblocks_detail::anchorBit) != 0;
            appearance = flags >> pinblocks_detail::appearanceShift;
        } else if (tag == tagShapeBound) {
            bool bound = false;
            reader.readBool(bound);
            if (bound)
                style = ShapeBound;
        } else if (tag == tagCloud) {
            reader.readBool(cloud);
        } else if (tag == tagAnchorAttribute || pinblocks_detail::isJsonAnchorKey(reader, tag)) {
            reader.readBool(anchor);
        } else if (tag == tagAppearance) {
            reader.readInt(appearance);
        } else if (tag == tagExprX) {
            reader.readString(textX);
        } else if (tag == tagExprY) {
            reader.readString(textY);
        } else if (tag == tagProperty) {
            readPositionProperty(reader, textX, textY);
        } else if (!pinblocks_detail::canSkipUnknown(reader)) {
            break;
        }
    }
    applyReadExpressions(textX, textY);
    return true;
}

// An older writer's point property of the position: its point and its two texts, which
// stand until the pin's own "exprX"/"exprY" say otherwise.
void PinPointImpl::readPositionProperty(BlockReader &reader, QString &textX, QString &textY)
{
    if (!reader.beginBlock())
        return;
    int tag = 0;
    while (reader.nextTag(tag)) {
        if (tag == tagValuePointF) {
            QPointF point;
            reader.readPoint(point);
            setPoint(point);
        } else if (tag == tagExprX) {
            reader.readString(textX);
        } else if (tag == tagExprY) {
            reader.readString(textY);
        } else if (tag == tagObjectType || tag == tagParamType) {
            int ignored = 0;
            reader.readInt(ignored);
        } else if (tag == tagObjectAttr) {
            QString ignored;
            reader.readString(ignored);
        } else if (!pinblocks_detail::canSkipUnknown(reader)) {
            break;
        }
    }
    reader.endBlock();
}

void PinPointImpl::applyReadExpressions(QString textX, QString textY)
{
    const QString bare = name().mid(1);
    if (isLatch() && textX == bare && textY == bare) {
        textX.clear();
        textY.clear();
    }
    setExpressionX(textX);
    setExpressionY(textY);
}

bool PinPointImpl::readLegacy(LegacyStreamReader &reader)
{
    int tag = 0;
    int value = 0;
    while (reader.readTagWithValue(tag, value)) {
        if (tag == pinblocks_detail::legacyName)
            extra().name = reader.readString();
        else if (tag == pinblocks_detail::legacyStyle)
            style = reader.readInt();
        else if (tag == pinblocks_detail::legacyPosition)
            position = reader.readPoint();
        else if (tag == pinblocks_detail::legacyCloud)
            cloud = reader.readByte() != 0;
        else if (tag == pinblocks_detail::legacyAnchor)
            anchor = reader.readByte() != 0;
        else if (tag == pinblocks_detail::legacyPositionProperty)
            readLegacyPositionProperty(reader);
        else
            break;
    }
    return true;
}

// The property's record: its point becomes the position; the rest is read past.
void PinPointImpl::readLegacyPositionProperty(LegacyStreamReader &reader)
{
    int tag = 0;
    int value = 0;
    while (reader.readTagWithValue(tag, value)) {
        if (tag == pinblocks_detail::legacyPropertyPoint)
            setPoint(reader.readPoint());
        else if (tag == pinblocks_detail::legacyPropertyParamType)
            reader.readInt();
        else if (tag == pinblocks_detail::legacyPropertyExprX || tag == pinblocks_detail::legacyPropertyExprY ||
                 tag == pinblocks_detail::legacyPropertyIgnored || tag == pinblocks_detail::legacyPropertyAttr)
            reader.readString();
        else
            break;
    }
}
