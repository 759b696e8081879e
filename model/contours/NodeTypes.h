#pragma once

#include <QString>

// The node type/state word. Bits 0 to 2 hold the type, the other bits are independent
// flags. Kept in namespaces, as the scripting layer names them: bare On or Off would
// take too common names.
namespace NodeType {
enum : int {
    On = 1,
    Off = 2,   // off-curve point of a quadratic segment; any number may follow each other
    Curve = 4, // control point of a cubic segment: on, curve, curve, on
    AnyNodeMask = 7
};
} // namespace NodeType

namespace NodeKind {
enum : int {
    None = 0,
    Smooth = 0x0008,
    First = 0x0010, // carried only
    Selected = 0x0020,
    Preview = 0x0040,
    ReadyToEdit = 0x0080, // carried only
    InterpolatedX = 0x0100,
    InterpolatedY = 0x0200,
    HotSpot = 0x0800, // carried only
    G2 = 0x1000,
    Hobby = 0x2000,
    // On an on-curve node a smart corner; on a node with a negative index, a node that
    // stands just after the last node of its contour (the pen tool extending it).
    SmartAngle = 0x4000,
    ExtraLast = 0x4000,
    SCV = 0x8000,
    SmartMask = 0x3000,
    SmoothMask = 0x3008,
    KindMask = 0xFFFF
};
} // namespace NodeKind

// The largest node count a contour takes: files and older tools count nodes in 16 bits.
constexpr int kMaxContourNodes = 32767;

// "on", "off", "curve"; the empty text for any other value.
QString nodeTypeName(int type);
// 2 for "off", 4 for "curve", 1 for anything else.
int nodeTypeFromName(const QString &name);
