#pragma once

#include <QString>

class QImage;
class QIODevice;

// Reads an image in QDataStream's form (a null marker for streams of version 5 and
// later, then the encoded image) from the device, refusing images whose size would
// take more memory than any glyph background needs. False with a message on failure;
// image is then unchanged.
bool readStreamImage(QIODevice *device, int streamVersion, bool bigEndian, QImage &image, QString &error);
