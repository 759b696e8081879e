#pragma once

#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/records/Layer.h"

#include <cstdint>
#include <iosfwd>
#include <string>

namespace svg {

// Writes shapes as SVG elements: one group per shape holding its pictures and one path
// with all its contours. Numbers never depend on the process locale.
class Writer {
public:
    // Where pictures go as PNG files when a document asks for files; empty embeds them.
    std::string imageFolder;

    Writer();

    // With wholeDocument the XML declaration and the svg element wrap the elements.
    // The shapes are placed by their own matrix followed by m and then the scale.
    // False when the stream fails or a picture cannot be encoded or stored.
    bool writeDocument(bool wholeDocument, bool imagesToFiles, const bm::Matrix &m, double scale,
                       const bm::ShapeList &shapes, std::ostream &out);

    // 'transform="..." ' for m, or "" for the identity.
    static std::string writeTransform(const bm::Matrix &m);

private:
    std::int32_t imageCount_ = 0;
    std::int32_t gradientCount_ = 0;

    bool writeShape(const bm::Shape &shape, const bm::Matrix &placement, bool imagesToFiles, std::string &out);
    bool writePicture(const bm::Shape &shape, bool imagesToFiles, std::string &out);
    std::string paint(const bm::Brush &brush, const char *attribute, std::string &defs);
};

} // namespace svg
