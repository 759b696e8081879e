#pragma once

#include "model/contours/ContourNodeRecord.h"

#include <QString>

#include <vector>

class XmlTextWriter;
struct XmlTextNode;

namespace bm {
struct XmlElement;
}

// The "node" children of a contour's XML element. Coordinates are differences to the
// previous node as it reads back (the first node's to (0, 0)) with up to 4 decimals, so
// that rounding never adds up along the contour.
void appendNodeElementsXml(const std::vector<ContourNodeRecord> &nodes, XmlTextNode &contourElement,
                           XmlTextWriter &writer);

// The nodes of the "node" children in order. A number that does not parse reads as 0;
// more nodes than a contour holds, or a coordinate beyond any glyph, refuses the element:
// false with the reason in error.
bool readNodeElementsXml(const bm::XmlElement &contourElement, std::vector<ContourNodeRecord> &nodes,
                         QString &error);
