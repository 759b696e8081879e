#pragma once

#include "brelmark/records/Layer.h"

#include <QByteArray>

// The drawable form of a shape data's SVG document: the shapes its picture parses into.
// Invalid until a well-formed document has been loaded.
class SvgPicture {
public:
    // False, and the picture emptied, when the bytes are no SVG picture.
    bool load(const QByteArray &document);
    void clear();
    bool isValid() const { return valid; }
    const bm::ShapeList &shapes() const { return pictureShapes; }

private:
    bm::ShapeList pictureShapes;
    bool valid = false;
};
