#include "model/storage/BlockTags.h"

#include <QMap>

namespace {

struct BlockTagRow {
    int id;
    const char *name;
};

constexpr BlockTagRow blockTagRows[] = {
#define MORVANE_BLOCK_TAG(identifier, id, name) {id, name},
#include "model/storage/BlockTagList.inc"
#undef MORVANE_BLOCK_TAG
};

struct TagObjectTypeRow {
    int tag;
    int type;
};

// Tags whose blocks imply the type of the object inside, with the object-type ids of the
// object model. Where several tags share a type, the first one is the tag the type is
// written under. Tags 41 and 42 have a type but no name.
constexpr TagObjectTypeRow tagObjectTypeRows[] = {
    {tagTextBlock, 64},             // TextBlock
    {tagFont, 66},                  // Package
    {tagGlyph, 62},                 // Glyph
    {tagLayer, 61},                 // Layer
    {tagElement, 59},               // Element
    {tagInclude, 59},               // Element
    {tagElementData, 60},           // ElementData
    {tagContour, 47},               // Contour
    {tagGuideline, 51},             // GuideLine
    {tagHint, 51},                  // GuideLine
    {tagZone, 51},                  // GuideLine
    {tagTransform, 1},              // Transform
    {tagProperty, 10},              // property, unnamed in the type registry
    {tagPropPoint, 211},            // ParameterPoint
    {tagPropDbl, 210},              // ParameterDouble
    {tagGraph, 100},                // Graph
    {tagEdge, 101},                 // Edge
    {tagVertex1, 102},              // Vertex
    {tagVertex2, 102},              // Vertex
    {tagNodeNode, 24},              // NodeOnNode
    {tagPinPoint, 27},              // Pin
    {tagAnchor, 27},                // Pin
    {tagAutoKey, 21},               // Node
    {tagAutoDetectorStateFirst, 6}, // State
    {tagAutoDetectorStateLast, 6},  // State
    {tagAscenderGuideline, 51},     // GuideLine
    {tagDescenderGuideline, 51},    // GuideLine
    {tagNullGuideline, 51},         // GuideLine
    {tagXheightGuideline, 51},      // GuideLine
    {tagCapsheightGuideline, 51},   // GuideLine
    {tagMeasurementGuideline, 51},  // GuideLine
    {41, 51},                       // GuideLine
    {42, 51},                       // GuideLine
    {tagGuidelineA, 51},            // GuideLine
    {tagGuidelineB, 51},            // GuideLine
    {tagContourA, 51},              // GuideLine
    {tagMarker, 53},                // MarkerPoint
    {tagBuilderMerger, 72},         // BuilderMerger
    {tagBuilderAuto, 73},           // BuilderGlue
    {tagBuilderScissors, 74},       // BuilderStapled
    {tagBuilderBool, 76},           // BuilderBool
    {tagBuilderStem, 77},           // BuilderStem
    {tagBuilderNice, 78},           // nice-shape builder
    {tagBuilderSmartCorner, 79},    // BuilderSmartCorner
    {tagBuilderGroup, 80},          // BuilderGroup
    {tagBuilderFill, 81},           // BuilderFill
    {tagBuilderBrush, 82},          // BuilderStroke
    {tagBuilderEngraving, 83},      // BuilderEngraving
    {tagComponent, 85},             // BuilderComposite
    {tagBuilderInterpolate, 86},    // interpolation builder
};

struct BlockTagMaps {
    QMap<int, QString> idToName;
    QMap<QString, int> nameToId;
    QMap<int, int> tagToType;
    QMap<int, int> typeToTag;
};

BlockTagMaps &blockTagMaps()
{
    static BlockTagMaps maps;
    return maps;
}

// Readers go through a const reference so that no lookup ever detaches a map.
const BlockTagMaps &filledBlockTagMaps()
{
    return blockTagMaps();
}

} // namespace

void registerBlockTags()
{
    if (!filledBlockTagMaps().idToName.isEmpty())
        return;
    for (const BlockTagRow &row : blockTagRows)
        registerBlockTag(row.id, QString::fromLatin1(row.name));
    for (const TagObjectTypeRow &row : tagObjectTypeRows)
        registerTagObjectType(row.tag, row.type);
}

void registerBlockTag(int id, const QString &name)
{
    BlockTagMaps &maps = blockTagMaps();
    if (!maps.idToName.contains(id))
        maps.idToName.insert(id, name);
    if (!maps.nameToId.contains(name))
        maps.nameToId.insert(name, id);
}

void registerTagObjectType(int tag, int type)
{
    BlockTagMaps &maps = blockTagMaps();
    if (maps.tagToType.contains(tag))
        return;
    maps.tagToType.insert(tag, type);
    if (!maps.typeToTag.contains(type))
        maps.typeToTag.insert(type, tag);
}

QString blockTagName(int id)
{
    const QMap<int, QString> &idToName = filledBlockTagMaps().idToName;
    const auto found = idToName.constFind(id);
    if (found != idToName.constEnd())
        return found.value();
    return QStringLiteral("undefined_tag_%1").arg(id);
}

int blockTagId(const QString &name)
{
    return filledBlockTagMaps().nameToId.value(name, unknownBlockTagId);
}

int blockTagToObjectType(int tag)
{
    return filledBlockTagMaps().tagToType.value(tag, noTagObjectType);
}

int objectTypeToBlockTag(int type)
{
    return filledBlockTagMaps().typeToTag.value(type, noBlockTag);
}
