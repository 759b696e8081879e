#include "model/contours/CurveExBlocks.h"

#include "model/contours/CurveEx.h"
#include "model/contours/WrappedElements.h"
#include "model/storage/BlockReader.h"
#include "model/storage/BlockTags.h"
#include "model/storage/BlockWriter.h"

namespace curveexblocks {

constexpr int kMaxSegmentPoints = 4;

bool isPointCount(int count) { return count >= 0 && count <= kMaxSegmentPoints; }

void storePoint(CurveEx &curve, int &slot, const QPointF &point)
{
    if (slot < kMaxSegmentPoints)
        curve.points[slot] = point;
    ++slot;
}

// Entries of "points" or "dictPoints": "point" values, or (JSON) small blocks holding one.
bool readPointEntries(CurveEx &curve, BlockReader &reader, int &slot, bool nested)
{
    int tag = 0;
    while (reader.nextTag(tag)) {
        if (tag == tagPoint) {
            QPointF point;
            reader.readPoint(point);
            storePoint(curve, slot, point);
        } else if (tag == noBlockTag && !nested) {
            if (!readWrappedElement(reader, [&] { return readPointEntries(curve, reader, slot, true); }))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

bool readField(CurveEx &curve, BlockReader &reader, int tag)
{
    if (tag == tagPointsCount) {
        int count = 0;
        reader.readInt(count);
        if (!isPointCount(count))
            return false;
        curve.countPoints = count;
    } else if (tag == tagPoints || tag == tagDictPoints) {
        const bool opened = tag == tagPoints ? reader.beginArray() : reader.beginBlock();
        if (!opened)
            return true;
        int slot = 0;
        const bool read = readPointEntries(curve, reader, slot, false);
        tag == tagPoints ? reader.endArray() : reader.endBlock();
        return read;
    } else if (tag == tagContourIx) {
        reader.readInt(curve.contourIx);
    } else if (tag == tagLeftIdx) {
        reader.readInt(curve.leftIdx);
    } else if (tag == tagRightIdx) {
        reader.readInt(curve.rightIdx);
    } else if (tag == tagParamT) {
        reader.readInt(curve.paramT);
    } else if (tag == tagBrect) {
        reader.readRect(curve.brect);
    } else {
        return false;
    }
    return true;
}

} // namespace curveexblocks

void writeCurveExBlock(const CurveEx &curve, BlockWriter &writer)
{
    const int count = curveexblocks::isPointCount(curve.countPoints) ? curve.countPoints : 0;
    writer.writeInt(tagPointsCount, count, 0);
    if (writer.beginArray(tagPoints, count)) {
        for (int i = 0; i < count; ++i)
            writer.writePointAlways(tagPoint, curve.points[i]);
        writer.endArray();
    }
    writer.writeInt(tagContourIx, curve.contourIx, 0);
    writer.writeInt(tagLeftIdx, curve.leftIdx, 0);
    writer.writeInt(tagRightIdx, curve.rightIdx, 0);
    writer.writeInt(tagParamT, curve.paramT, 0);
    writer.writeRect(tagBrect, curve.brect, QRectF());
}

bool readCurveExBlock(CurveEx &curve, BlockReader &reader)
{
    int tag = 0;
    while (reader.nextTag(tag)) {
        if (!curveexblocks::readField(curve, reader, tag))
            return false;
    }
    return !reader.hasErrors();
}

bool readCurveExPositional(CurveEx &curve, BlockReader &reader)
{
    const int count = reader.rawInt();
    if (!curveexblocks::isPointCount(count))
        return false;
    curve.countPoints = count;
    for (QPointF &point : curve.points)
        reader.readPoint(point);
    curve.contourIx = reader.rawInt();
    curve.leftIdx = reader.rawInt();
    curve.rightIdx = reader.rawInt();
    curve.paramT = reader.rawInt();
    double bounds[4] = {0, 0, 0, 0};
    for (double &value : bounds)
        reader.readReal(value);
    curve.brect = QRectF(bounds[0], bounds[1], bounds[2], bounds[3]);
    return !reader.hasErrors();
}
