#pragma once

// What the content of a shape data is. AnyShape is a mask for queries; it is never stored.
enum ShapeType : int {
    ShapeUndefined = 0,
    ShapeContours = 1,
    ShapeImage = 2,
    ShapeSticker = 4,
    AnyShape = 255
};
