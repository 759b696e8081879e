#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>

// A copy of a 32-bit image in one colour: each pixel keeps its alpha and takes the colour
// premultiplied by it. Images of another depth are copied unchanged.
QImage tintImage(const QImage &image, const QColor &colour);
// The pixmap with its colour channels inverted.
QPixmap invertedPixmap(const QPixmap &pixmap);
