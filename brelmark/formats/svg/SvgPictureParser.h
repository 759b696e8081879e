#pragma once

#include "brelmark/records/Layer.h"

#include <cstddef>
#include <iosfwd>
#include <string>

namespace svg {

// Reads an SVG picture into shapes: paths and basic shapes with their fill and stroke
// paints (colours and linear gradients), embedded PNG images, groups, transforms and
// references to elements of the same document. Each shape keeps its contours in the
// coordinates of its element and the element's placement in its matrix (SVG user space,
// y down). Nothing outside the document is ever read: references to files or the network
// are ignored and document type declarations are skipped.
class SvgPictureParser {
public:
    // Caps for untrusted documents: their size, and the elements drawn (references can
    // multiply a small document's content many times).
    static constexpr std::size_t kMaxDocumentBytes = std::size_t{64} << 20;
    static constexpr std::size_t kMaxDrawnElements = 100000;

    SvgPictureParser();

    // Appends the picture's shapes to the list; false, and the list unchanged, when the
    // document is not a well-formed SVG picture within the caps.
    bool parseStream(std::istream &stream, bm::ShapeList &shapes);
    bool parseText(const std::string &text, bm::ShapeList &shapes);
};

} // namespace svg
