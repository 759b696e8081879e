// The XML form of shape data in folder packages: "shape_type" (when not contours), the
// content, then "builder" with the included shapes, "guides", "anchors" and "pinpoints".
#include "model/shapes/ShapeDataImpl.h"

#include "model/shapes/ShapeFormContext.h"
#include "model/shapes/ShapeImpl.h"
#include "model/storage/ObjectXml.h"
#include "model/storage/StorageInfo.h"
#include "model/storage/XmlTextWriter.h"

#include "brelmark/xml/XmlTree.h"

namespace shapedataxml {

XmlTextNode *appendElement(XmlTextNode &parent, XmlTextWriter &writer, const char *name)
{
    XmlTextNode *child = writer.createElement(QString::fromLatin1(name));
    writer.appendChild(&parent, child);
    return child;
}

void appendObject(XmlTextNode &parent, XmlTextWriter &writer, StorageInfo &context, const char *name,
                  const mvObject &object, int expectedType)
{
    if (!isLiveObject(object))
        return;
    writeObjectXml(*object.impl(), *appendElement(parent, writer, name), writer, context, expectedType);
}

// A group element holding one element per live object; nothing when there is none.
template <class List>
void appendGroup(XmlTextNode &parent, XmlTextWriter &writer, StorageInfo &context, const char *groupName,
                 const char *name, const List &objects, int expectedType)
{
    bool any = false;
    for (const mvObject &object : objects)
        any = any || isLiveObject(object);
    if (!any)
        return;
    XmlTextNode *group = appendElement(parent, writer, groupName);
    for (const mvObject &object : objects)
        appendObject(*group, writer, context, name, object, expectedType);
}

void appendBytes(XmlTextNode &parent, XmlTextWriter &writer, const char *name, const QByteArray &bytes)
{
    XmlTextNode *element = appendElement(parent, writer, name);
    XmlTextNode *data = writer.createDataNode(QString::fromLatin1(name));
    writer.setData(data, bytes);
    writer.appendChild(element, data);
}

const bm::XmlElement *firstChild(const bm::XmlElement &element, const char *name)
{
    for (const bm::XmlElement &child : element.children)
        if (child.name == name)
            return &child;
    return nullptr;
}

// Each child of that name read as an object of the type; unreadable ones are left out.
template <class Use>
void readChildren(const bm::XmlElement *element, const char *name, StorageInfo &context, int type, Use use)
{
    if (!element)
        return;
    for (const bm::XmlElement &child : element->children) {
        if (child.name != name)
            continue;
        const mvObject object = readObjectRef(context, child, type);
        if (isLiveObject(object))
            use(object);
    }
}

// A member whose data an automatic shape builder makes.
bool isAutomaticShape(const mvShape &member)
{
    const ShapeDataImpl *data = member.shapeImpl() ? member.shapeImpl()->dataImpl : nullptr;
    return data && data->isComposite() && data->builder.typeId() == ModelType::ShapeBuilderAutoShape;
}

uint shapeTypeOf(const bm::XmlElement &element)
{
    const std::string *text = element.attribute("shape_type");
    if (!text)
        return ShapeContours;
    bool ok = false;
    const uint type = QString::fromStdString(*text).trimmed().toUInt(&ok);
    return ok ? type : uint(ShapeUndefined);
}

} // namespace shapedataxml

void ShapeDataImpl::writeXml(XmlTextNode &element, XmlTextWriter &writer, ObjectIOContext &context) const
{
    using namespace shapedataxml;
    if (hasName())
        writer.addAttribute(&element, QStringLiteral("name"), name());
    if (shapeType != ShapeContours)
        writer.addAttributeUInt(&element, QStringLiteral("shape_type"), uint(shapeType));
    if (shapeType == ShapeContours) {
        for (const mvContour &contour : contours)
            appendObject(element, writer, context, "contour", contour, ModelType::Contour);
    } else if (shapeType == ShapeImage) {
        context.images.insert(shapeform::snapshotImageKey(id()), image);
        if (!svgData.isEmpty())
            appendBytes(element, writer, "svg", svgData);
        writeImageXml(*appendElement(element, writer, "image"), writer, image);
    } else if (shapeType == ShapeSticker && isLiveObject(sticker)) {
        sticker.impl()->writeXml(*appendElement(element, writer, "sticker"), writer, context);
    }
    if (isLiveObject(builder)) {
        XmlTextNode *builderElement = appendElement(element, writer, "builder");
        for (const mvShape &member : includes.shapes())
            appendObject(*builderElement, writer, context, "shape", member, ModelType::Shape);
        writeObjectXml(*builder.impl(), *builderElement, writer, context, ModelType::Object);
    }
    appendGroup(element, writer, context, "guides", "guide", guidelines, ModelType::GuideLine);
    appendGroup(element, writer, context, "anchors", "anchor", anchors.values(), ModelType::Anchor);
    appendGroup(element, writer, context, "pinpoints", "pinpoint", pinPoints, ModelType::PinPoint);
}

bool ShapeDataImpl::readXml(const bm::XmlElement &element, ObjectIOContext &context)
{
    using namespace shapedataxml;
    shapeType = int(shapeTypeOf(element));
    if (!readXmlContent(element, context))
        return false;
    clearIncludesForRead();
    const bm::XmlElement *builderElement = firstChild(element, "builder");
    if (!builderElement) {
        setBuilder(mvShapeBuilder());
    } else {
        readChildren(builderElement, "shape", context, ModelType::Shape,
                     [this](const mvObject &shape) { includeWithCode(mvShape(shape), 500); });
        setBuilder(mvShapeBuilder(readObjectRef(context, *builderElement, -1)));
        for (const mvShape &member : includes.shapes())
            if (isAutomaticShape(member))
                member.shapeImpl()->dataImpl->builder.setDestShape(member);
    }
    resetHostedForRead();
    readChildren(firstChild(element, "guides"), "guide", context, ModelType::GuideLine,
                 [this](const mvObject &guide) { addGuideline(mvGuideLine(guide)); });
    readChildren(firstChild(element, "anchors"), "anchor", context, ModelType::Anchor,
                 [this](const mvObject &anchor) { hostReadAnchor(anchor); });
    readChildren(firstChild(element, "pinpoints"), "pinpoint", context, ModelType::PinPoint,
                 [this](const mvObject &pin) { addPinPoint(mvPinPoint(pin)); });
    return true;
}

// A picture is its SVG document when one reads, else its PNG image; neither fails.
bool ShapeDataImpl::readXmlContent(const bm::XmlElement &element, ObjectIOContext &context)
{
    using namespace shapedataxml;
    if (shapeType == ShapeContours) {
        QList<mvContour> read;
        readChildren(&element, "contour", context, ModelType::Contour,
                     [&read](const mvObject &contour) { read.append(mvContour(contour)); });
        clearContours();
        addContours(read);
    } else if (shapeType == ShapeImage) {
        const bm::XmlElement *svg = firstChild(element, "svg");
        svgData = svg ? QByteArray::fromHex(QByteArray::fromStdString(svg->text)) : QByteArray();
        if (svgData.isEmpty() || !svgRenderer.load(svgData))
            svgData.clear();
        const bm::XmlElement *picture = firstChild(element, "image");
        const bool imageRead = picture && readImageXml(*picture, image);
        if (!imageRead && svgData.isEmpty())
            return false;
    } else if (shapeType == ShapeSticker) {
        if (const bm::XmlElement *child = firstChild(element, "sticker"))
            sticker = readObjectRef(context, *child, ModelType::Sticker);
    }
    return true;
}
