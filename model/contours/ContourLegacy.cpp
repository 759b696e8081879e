// The contour's record in the 2015 binary packages, read only.
#include "model/contours/ContourImpl.h"

#include "model/storage/LegacyStreamReader.h"

#include <QHash>

#include <cmath>

namespace contourlegacy {

constexpr int transformTag = -68;
constexpr int nodeStreamTag = -54;
constexpr int closedTag = -20;

// The node stream: a count, then per node a flag byte laid out as in the packed form,
// an optional extra byte, an optional radius and the deltas present.
bool readNodeStream(LegacyStreamReader &reader, std::vector<PackedNodeRecord> &records)
{
    const int count = reader.readInt();
    if (reader.failed() || count < 0 || count > kMaxContourNodes)
        return false;
    static const int typeByCode[] = {0, NodeType::On, NodeType::Off, NodeType::Curve};
    int type = 0;
    double x = 0;
    double y = 0;
    records.clear();
    for (int i = 0; i < count && !reader.failed(); ++i) {
        const uchar flags = reader.readByte();
        if (flags & 3)
            type = typeByCode[flags & 3];
        PackedNodeRecord record;
        int state = type;
        if ((flags & 0x80) && (reader.readByte() & 1)) {
            record.radius = reader.readReal();
            state |= NodeKind::SmartAngle;
        }
        if (flags & 0x04)
            x += reader.readReal();
        if (flags & 0x08)
            y += reader.readReal();
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(record.radius))
            return false;
        state |= (flags & 0x10 ? NodeKind::Smooth : 0) | (flags & 0x20 ? NodeKind::Hobby : 0) |
                 (flags & 0x40 ? NodeKind::G2 : 0);
        record.x = x;
        record.y = y;
        record.state = quint16(state);
        records.push_back(record);
    }
    return !reader.failed();
}

} // namespace contourlegacy

bool ContourImpl::readLegacy(LegacyStreamReader &reader)
{
    int tag = 0;
    int value = 0;
    while (reader.readTagWithValue(tag, value)) {
        if (tag == contourlegacy::transformTag) {
            transform = reader.readTransform();
        } else if (tag == contourlegacy::closedTag) {
            closed = reader.readByte() != 0;
        } else if (tag == contourlegacy::nodeStreamTag) {
            std::vector<PackedNodeRecord> records;
            if (!contourlegacy::readNodeStream(reader, records))
                return false;
            takeLegacyRecords(records);
        } else {
            return false;
        }
    }
    return !reader.failed();
}

void ContourImpl::takeLegacyRecords(const std::vector<PackedNodeRecord> &records)
{
    ensureUnpacked();
    const int count = int(records.size());
    fitNodeCount(count);
    for (int i = 0; i < count; ++i) {
        const PackedNodeRecord &record = records[std::size_t(i)];
        NodeImpl *node = nodes.at(i).nodeImpl();
        node->state = record.state & ~NodeKind::SmartAngle;
        if (record.state & NodeKind::SmartAngle) {
            node->setSmartAngleEnbl(true, false);
            node->setSmartAngleR(record.radius);
            node->setAttribute(QStringLiteral("validated_radius"), record.radius);
        }
        node->position = QPointF(record.x, record.y);
        node->setOwner(this);
        node->index = i;
    }
}

QString debugTagName(int tag)
{
    static const QHash<int, const char *> names = {
        {-93, "Kerning"},       {-92, "Classes"},       {-91, "KerningInfo"},    {-90, "FontInfo"},
        {-89, "MetaInfo"},      {-88, "Unicodes"},      {-81, "WidthF"},         {-68, "Transform"},
        {-67, "Brush"},         {-66, "Pen"},           {-65, "Color"},          {-54, "Nodes"},
        {-53, "ParamType"},     {-52, "ExpressionY"},   {-51, "ExpressionX"},    {-50, "PrevPrefix"},
        {-49, "ObjectAttr"},    {-48, "PositionProp"},  {-47, "IsAnchor"},       {-46, "CloudEnabled"},
        {-45, "Position"},      {-44, "Anchor"},        {-43, "CenterNode"},     {-42, "VectorNode"},
        {-41, "Expression"},    {-40, "Markers"},       {-39, "Marker"},         {-38, "MarkerKey"},
        {-37, "MarkerFlags"},   {-36, "MarkerPosition"}, {-35, "SnapObjectData"}, {-34, "Constraints"},
        {-33, "ExtPosition"},   {-32, "SnapLineFlags"}, {-31, "SnapObjFlags"},   {-30, "Angle"},
        {-29, "yOffset"},       {-28, "xOffset"},       {-27, "yScale"},         {-26, "yxScale"},
        {-25, "xyScale"},       {-24, "xScale"},        {-23, "Attributes"},     {-22, "Count"},
        {-21, "DefaultPen"},    {-20, "Closed"},        {-19, "ElementType"},    {-18, "Active"},
        {-17, "AdvanceHeight"}, {-16, "AdvanceWidth"},  {-15, "Opacity"},        {-14, "IsCosmetic"},
        {-13, "MiterLimit"},    {-11, "JoinStyle"},     {-10, "CapStyle"},       {-9, "Style"},
        {-8, "Value"},          {-7, "Y"},              {-6, "X"},               {-5, "State"},
        {-4, "Name"},           {-3, "ObjectData"},     {-2, "Type"},            {-1, "Id"},
        {4, "Contour"},         {5, "Element"},         {6, "ElementData"},      {7, "Node"},
        {8, "Layer"},           {9, "Glyph"},           {10, "Guideline"},       {11, "Builder"},
        {12, "Includes"},       {13, "PinPoint"},       {14, "Contours"},        {15, "Elements"},
        {16, "Layers"},         {17, "Glyphs"},         {19, "Image"},           {20, "Sticker"},
        {21, "Composite"},      {30, "Package"},        {35, "Guidelines"},      {36, "Anchors"},
        {37, "PinPoints"},      {38, "Font"},           {99, "HistoryState"},
    };
    const char *name = names.value(tag, nullptr);
    return name ? QString::fromLatin1(name) : QStringLiteral("tag: %1").arg(tag);
}
