#pragma once

#include <QTransform>

struct XmlTextNode;
class XmlTextWriter;
namespace bm {
struct XmlElement;
}

// The attribute form of a transformation on its owner's XML element: "xScale", "xyScale",
// "yxScale", "yScale", "xOffset", "yOffset", then the projective "xProjection",
// "yProjection" and "projectionScale". Only terms that differ from the identity's are
// written, in the shortest text that reads back as the same double.
void writeTransformXml(XmlTextNode &element, XmlTextWriter &writer, const QTransform &transform);
// A null element or absent attributes give the identity's terms; text that is no number
// reads 0.
void readTransformXml(QTransform &transform, const bm::XmlElement *element);
