#pragma once

#include <QBrush>
#include <QList>

class mvShape;
namespace bm {
class Shape;
struct Brush;
}

// A shape's placement, style and content into a font-data shape; mode & 3 exports only
// the visible stretches of the contours.
void convertToBmShape(const mvShape &shape, bm::Shape &target, int mode);
// The shapes the SVG document of the shape's data parses into, placed by the shape's
// matrix, which is reset to the identity once the document has parsed. False, with
// nothing changed, for data without a document or a document that gives no shapes.
bool svgContentShapes(const mvShape &shape, QList<mvShape> &out);
// The Qt brush of a font-data fill: its linear gradient, or an empty gradient.
QBrush gradientBrushFromFill(const bm::Brush &fill);
