#include "model/contours/PackedNodes.h"

#include "model/contours/NodeTypes.h"
#include "model/storage/XqcNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace packed_nodes {

enum Flag : unsigned {
    TypeBits = 0x03,
    HasX = 0x04,
    HasY = 0x08,
    SmoothBit = 0x10,
    HobbyBit = 0x20,
    G2Bit = 0x40,
    HasExtra = 0x80
};

enum ExtraFlag : unsigned { HasRadius = 0x01, InterpolatedXBit = 0x02, InterpolatedYBit = 0x04 };

constexpr double leftOutDelta = 1e-12;
// Deltas decode exactly, so a sum strays from a whole number only by the rounding of
// the additions themselves.
constexpr double snapTolerance = 1e-9;

// Positions are written on a grid of 4 decimal places.
constexpr double gridScale = 1e4;

// Encodes values already taken to the grid. One digit finer than the grid: the coarser
// tolerance would take 484.9999 for 485.
const xqc::RealEncoder &fineEncoder()
{
    static const xqc::RealEncoder encoder = [] {
        xqc::RealEncoder e;
        e.setDigits(5);
        return e;
    }();
    return encoder;
}

const int typeOfCode[4] = {0, NodeType::On, NodeType::Off, NodeType::Curve};

unsigned codeOfType(int state)
{
    switch (state & NodeType::AnyNodeMask) {
    case NodeType::On:
        return 1;
    case NodeType::Off:
        return 2;
    case NodeType::Curve:
        return 3;
    default:
        return 0;
    }
}

double snappedSum(double sum)
{
    const double whole = std::round(sum);
    return std::fabs(sum - whole) <= snapTolerance ? whole : sum;
}

// The bytes being read; every read is bounded by the end.
struct Cursor {
    const unsigned char *data;
    std::size_t end;
    std::size_t pos = 0;

    bool byte(unsigned &out)
    {
        if (pos >= end)
            return false;
        out = data[pos++];
        return true;
    }
    // Only finite values: a position or radius of NaN or infinity is a damaged file.
    bool real(double &out) { return xqc::readCompactReal(data, end, pos, out) && std::isfinite(out); }
    std::size_t left() const { return end - pos; }
};

bool readRecord(Cursor &in, PackedNodeRecord &node, double &x, double &y)
{
    unsigned flags = 0;
    if (!in.byte(flags))
        return false;
    int state = typeOfCode[flags & TypeBits];
    if (flags & SmoothBit)
        state |= NodeKind::Smooth;
    if (flags & HobbyBit)
        state |= NodeKind::Hobby;
    if (flags & G2Bit)
        state |= NodeKind::G2;
    node.radius = 0;
    if (flags & HasExtra) {
        unsigned extra = 0;
        if (!in.byte(extra))
            return false;
        if ((extra & HasRadius) && !in.real(node.radius))
            return false;
        if (extra & HasRadius)
            state |= NodeKind::SmartAngle;
        if (extra & InterpolatedXBit)
            state |= NodeKind::InterpolatedX;
        if (extra & InterpolatedYBit)
            state |= NodeKind::InterpolatedY;
    }
    double dx = 0;
    double dy = 0;
    if (((flags & HasX) && !in.real(dx)) || ((flags & HasY) && !in.real(dy)))
        return false;
    x = snappedSum(x + dx);
    y = snappedSum(y + dy);
    node.x = x;
    node.y = y;
    node.state = static_cast<quint16>(state);
    return true;
}

void writeReal(QByteArray &out, double value)
{
    char buffer[xqc::maxNumberBytes];
    // The reader refuses numbers that are not finite; such a radius goes as none.
    const double onGrid = std::isfinite(value) ? std::round(value * gridScale) / gridScale : 0.0;
    out.append(buffer, fineEncoder().encode(buffer, onGrid));
}

double decodedReal(const char *bytes, int length)
{
    std::size_t pos = 0;
    double value = 0;
    xqc::readCompactReal(reinterpret_cast<const unsigned char *>(bytes), std::size_t(length), pos, value);
    return value;
}

// Writes the delta that brings the position the reader has rebuilt so far closest to the
// target on the 1e-4 grid, and moves that position the way the reader will. The delta on
// the grid comes first; when the encoding cannot hold it (it went to single precision),
// the delta that makes up for the error already rebuilt may land closer.
bool writeDelta(QByteArray &out, double target, double &rebuilt)
{
    const double goal = std::round(target * gridScale) / gridScale;
    const double raw = goal - rebuilt;
    if (!(std::fabs(raw) > leftOutDelta))
        return false;
    const double candidates[] = {std::round(raw * gridScale) / gridScale, raw};
    char best[xqc::maxNumberBytes];
    int bestLength = 0;
    double bestRebuilt = rebuilt;
    for (double delta : candidates) {
        char buffer[xqc::maxNumberBytes];
        const int length = fineEncoder().encode(buffer, delta);
        const double next = snappedSum(rebuilt + decodedReal(buffer, length));
        if (bestLength == 0 || std::fabs(next - goal) < std::fabs(bestRebuilt - goal)) {
            std::copy(buffer, buffer + length, best);
            bestLength = length;
            bestRebuilt = next;
        }
        if (std::fabs(next - goal) <= 1e-9)
            break;
    }
    out.append(best, bestLength);
    rebuilt = bestRebuilt;
    return true;
}

void writeRecord(QByteArray &out, const PackedNodeRecord &node, double &x, double &y)
{
    unsigned flags = codeOfType(node.state);
    unsigned extra = 0;
    if (node.state & NodeKind::Smooth)
        flags |= SmoothBit;
    if (node.state & NodeKind::Hobby)
        flags |= HobbyBit;
    if (node.state & NodeKind::G2)
        flags |= G2Bit;
    if (node.state & NodeKind::SmartAngle)
        extra |= HasRadius;
    if (node.state & NodeKind::InterpolatedX)
        extra |= InterpolatedXBit;
    if (node.state & NodeKind::InterpolatedY)
        extra |= InterpolatedYBit;
    QByteArray tail;
    if (extra & HasRadius)
        writeReal(tail, node.radius);
    if (writeDelta(tail, node.x, x))
        flags |= HasX;
    if (writeDelta(tail, node.y, y))
        flags |= HasY;
    if (extra)
        flags |= HasExtra;
    out.append(static_cast<char>(flags));
    if (extra)
        out.append(static_cast<char>(extra));
    out.append(tail);
}

} // namespace packed_nodes

PackedNodesStatus readPackedNodes(const QByteArray &bytes, std::vector<PackedNodeRecord> &out)
{
    out.clear();
    packed_nodes::Cursor in{reinterpret_cast<const unsigned char *>(bytes.constData()), std::size_t(bytes.size())};
    std::int32_t count = 0;
    if (!xqc::readCompactInt(in.data, in.end, in.pos, count))
        return PackedNodesStatus::Truncated;
    if (count < 0)
        return PackedNodesStatus::NegativeCount;
    // Every record takes at least its flag byte.
    if (std::size_t(count) > in.left() || count > kMaxContourNodes)
        return PackedNodesStatus::TooManyNodes;
    out.resize(std::size_t(count));
    double x = 0;
    double y = 0;
    for (PackedNodeRecord &node : out) {
        if (!packed_nodes::readRecord(in, node, x, y)) {
            out.clear();
            return PackedNodesStatus::Truncated;
        }
    }
    return PackedNodesStatus::Read;
}

QString packedNodesStatusText(PackedNodesStatus status)
{
    switch (status) {
    case PackedNodesStatus::Read:
        return QString();
    case PackedNodesStatus::NegativeCount:
        return QStringLiteral("packed nodes with a negative node count");
    case PackedNodesStatus::Truncated:
        return QStringLiteral("packed nodes cut short or holding a number that is not finite");
    case PackedNodesStatus::TooManyNodes:
        return QStringLiteral("packed nodes counting more nodes than their bytes hold or a contour takes");
    }
    return QString();
}

QByteArray writePackedNodes(const std::vector<PackedNodeRecord> &records)
{
    QByteArray out;
    char buffer[xqc::maxNumberBytes];
    out.append(buffer, xqc::encodeCompactInt(buffer, static_cast<std::int32_t>(records.size())));
    double x = 0;
    double y = 0;
    for (const PackedNodeRecord &node : records)
        packed_nodes::writeRecord(out, node, x, y);
    return out;
}
