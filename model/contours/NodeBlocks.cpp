// The node's own block, used where nodes travel as objects (history snapshots, copies).
#include "model/contours/NodeImpl.h"

#include "model/core/ObjectExtra.h"
#include "model/storage/BlockReader.h"
#include "model/storage/BlockTags.h"
#include "model/storage/BlockWriter.h"

void ConcreteNodeImpl::writeBlock(BlockWriter &writer) const
{
    if (hasName())
        writer.writeBytesAlways(tagName, name().toUtf8());
    writer.writeIntAlways(tagState, state);
    writer.writePointAlways(tagPoint, position);
    if (isSmartAngle())
        writer.writeRealAlways(tagRadius, smartAngleR());
}

bool ConcreteNodeImpl::readBlock(BlockReader &reader)
{
    setAttribute(QStringLiteral("validated_radius"), 0);
    state = 0;
    int tag = 0;
    while (reader.nextTag(tag)) {
        if (tag == tagRadius) {
            double radius = 0;
            reader.readReal(radius);
            setAttribute(QStringLiteral("validated_radius"), radius);
            setSmartAngleR(radius);
        } else if (tag == tagPoint) {
            reader.readPoint(position);
        } else if (tag == tagState) {
            int word = 0;
            reader.readInt(word);
            state = quint16(word);
        } else if (tag == tagName) {
            reader.readText(extra().name);
        } else {
            return false;
        }
    }
    return true;
}
