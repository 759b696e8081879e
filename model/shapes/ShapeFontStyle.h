#pragma once

class ShapeImpl;
namespace bm {
class Shape;
}

// The placement-free style a font-data shape carries, taken over by a shape: opacity,
// the lock and non-spacing flags, the fill and the stroke.
void applyFontStyle(ShapeImpl &shape, const bm::Shape &source);
