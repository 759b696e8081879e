#pragma once

#include <QImage>
#include <QRectF>

// Compares the coverage of two one-bit images over the larger of the two rectangles'
// sizes from the top-left: the bits set in one image only, divided by the bits set in
// either. 0 is the same coverage, 1 none shared. -1 when, unless stretch, the rectangles'
// widths or heights differ by more than 2, or when the window is empty. An image of any
// other format is first drawn over white and reduced to one bit: its dark pixels are ink.
double imageDifference(const QImage &rendered, const QImage &reference, const QRectF &renderedRect,
                       const QRectF &referenceRect, bool stretch);
