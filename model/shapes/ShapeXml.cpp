// The XML form of a shape: its style attributes and "tx", then its data in "shape_data",
// written in full under the first shape that reaches it and referred to by the others.
#include "model/shapes/ShapeImpl.h"

#include "model/shapes/ShapeDataImpl.h"
#include "model/storage/ObjectXml.h"
#include "model/storage/XmlTextWriter.h"

#include "brelmark/xml/XmlTree.h"

void ShapeImpl::writeXml(XmlTextNode &element, XmlTextWriter &writer, ObjectIOContext &context) const
{
    writeStyleXml(writer, element);
    if (!isLiveObject(shapeData))
        return;
    XmlTextNode *child = writer.createElement(QStringLiteral("shape_data"));
    writer.appendChild(&element, child);
    writeObjectXml(*shapeData.impl(), *child, writer, context, ModelType::ShapeData);
}

bool ShapeImpl::readXml(const bm::XmlElement &element, ObjectIOContext &context)
{
    readStyleXml(element);
    if (isLiveObject(shapeData))
        removeReference(shapeData);
    for (const bm::XmlElement &child : element.children) {
        if (child.name != "shape_data")
            continue;
        setShapeData(mvShapeData(readObjectRef(context, child, ModelType::ShapeData)));
        if (dataImpl && isLiveObject(dataImpl->builder))
            dataImpl->builder.setDestShape(mvShape(this));
        break;
    }
    return true;
}
