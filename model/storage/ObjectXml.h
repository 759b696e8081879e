#pragma once

#include <QString>

class mvObject;
class ObjectImpl;
class QImage;
class StorageInfo;
class XmlTextWriter;
struct XmlTextNode;

namespace bm {
struct XmlElement;
}

// Object references in the XML folder package. An element is either a reference
// ("idref" to an object read earlier in the document, "href" to an object kept in a
// file of its own under "objects/") or a new object with an optional "id", "type" (the
// decimal type id; registry names are read too) and "name".

// Writes the reference attributes and, unless the element is only a reference, the
// object's own content. "type" is written when expectedType is positive and differs.
void writeObjectXml(ObjectImpl &object, XmlTextNode &element, XmlTextWriter &writer, StorageInfo &context,
                    int expectedType);

// Null for a reference to nothing known, an unknown type or an unreadable file.
mvObject readObjectRef(StorageInfo &context, const bm::XmlElement &element, int defaultType);

// The object a file under "objects/" of the context's folder holds. Only plain file
// names that resolve inside that folder are opened; each href is read once.
mvObject resolveHref(StorageInfo &context, const QString &href);

// By the file name's suffix, without regard to case: "sdata" 60, "guide" 51, "shape" 59,
// "contour" 47; -1 for any other.
int typeFromFileName(const QString &fileName);

// The image as PNG bytes in a data node appended to the element.
void writeImageXml(XmlTextNode &element, XmlTextWriter &writer, const QImage &image);
bool readImageXml(const bm::XmlElement &element, QImage &image);
