#pragma once

#include <QColor>

class ShapeImpl;
namespace bm {
class Shape;
struct Color;
}

// The placement-free style a font-data shape carries, taken over by a shape: opacity,
// the lock and non-spacing flags, the fill and the stroke.
void applyFontStyle(ShapeImpl &shape, const bm::Shape &source);

namespace shape_font_style {
// A font-data colour with each component held to [0, 1].
QColor clampedColor(const bm::Color &color);
}
