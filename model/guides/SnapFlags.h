#pragma once

#include <QString>

// Kinds of snap objects: kept guides (bit 0x100) and the snapping system's smart guides
// (bit 0x200).
enum SnapObjectsStyle : int {
    gsUndefined = 0,
    gsGlyphMask = 256,
    gsPageGuideline = 257,
    gsGlyphGuideline = 258,
    gsCustomFontGuideline = 259,
    gsBasicFontGuideline = 260,
    gsShapeGuideline = 261,
    gsSmartMask = 512,
    gsSmartPosition = 513,
    gsSmartDirection = 514,
    gsSmartBounds = 515,
    gsSmartGrid = 516,
    gsSmartStem = 517
};

namespace mvSnaps {

// The snap flag word holds several roles; a role is a mask, its members the values the
// masked bits may take.
enum SnapLineFlags : unsigned {
    RoleOrdinates = 0x7000,
    NoOrdinates = 0,
    Vector = 0x1000,
    Horizontal = 0x2000,
    Vertical = 0x4000,
    HorzVert = 0x6000,
    RoleView = 0x30,
    Basic = 0,
    Auto = 0x20,
    RoleMeasures = 0xC0,
    Width = 0,
    Coordinate = 0x40,
    AbsoluteMarkersPos = 0x80,
    ShortGuideline = 0x40000,
    RoleMetricLine = 0xF0000,
    AscLine = 0x12040,
    DscLine = 0x22040,
    NullLine = 0x32040,
    Locked = 0x2
};

enum MarkerFlags : unsigned {
    MarkerFixed = 2, // neither setPosition nor the line's placement moves it
    FillsShape = 16,
    LeftMetric = 32,
    RightMetric = 64
};

enum MarkerKey : int { UndefinedMarker = 0, HandMarker = 16, AutoMarker = 32, AnyKeyMarker = 48 };

enum SnapAngleMode : int { AngleAbsolute = 1, AngleVector = 2 };

// The measure modes of distanceTo: the signed distance to the line along a vertical (64)
// or a horizontal (128) through the point.
constexpr unsigned MeasureModes = 0xC0;
constexpr unsigned MeasureVertical = 64;
constexpr unsigned MeasureHorizontal = 128;

} // namespace mvSnaps

// Texts of the styles: the short one of the panels and the compact form (parsed exactly,
// "element" also naming shape guides), the display one, and the XML one.
int snapStyleFromShortText(const QString &text);
QString snapStyleShortText(int style);
QString snapStyleDisplayText(int style);
QString snapStyleXmlText(int style);
// 0 for a text no style has.
int snapStyleFromXmlText(const QString &text);

inline bool isKeptGuideStyle(int style) { return (style & 0x100) != 0; }
inline bool isSmartGuideStyle(int style) { return (style & 0x200) != 0; }
