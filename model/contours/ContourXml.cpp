// The contour's XML element of the folder packages: "closed" = "0" for an open contour,
// a "tx" child for a transformation, then one "node" child per node.
#include "model/contours/ContourImpl.h"

#include "model/contours/ContourNodeRecords.h"
#include "model/contours/ContourXmlNodes.h"
#include "model/core/Model.h"
#include "model/elements/TransformXml.h"
#include "model/storage/XmlTextWriter.h"

#include "brelmark/text/NumberText.h"
#include "brelmark/xml/XmlTree.h"

namespace contourxml {

void appendTransformXml(const QTransform &transform, XmlTextNode &element, XmlTextWriter &writer)
{
    if (transform.isIdentity())
        return;
    XmlTextNode *tx = writer.createElement(QStringLiteral("tx"));
    writeTransformXml(*tx, writer, transform);
    writer.appendChild(&element, tx);
}

bool readsClosed(const bm::XmlElement &element)
{
    const std::string *text = element.attribute("closed");
    return !text || bm::parseInteger(*text) != 0;
}

} // namespace contourxml

void ContourImpl::writeXml(XmlTextNode &element, XmlTextWriter &writer, ObjectIOContext &) const
{
    if (!closed)
        writer.addAttribute(&element, QStringLiteral("closed"), QStringLiteral("0"));
    contourxml::appendTransformXml(transform, element, writer);
    appendNodeElementsXml(contourNodeRecords(*this), element, writer);
}

bool ContourImpl::readXml(const bm::XmlElement &element, ObjectIOContext &)
{
    std::vector<ContourNodeRecord> records;
    QString error;
    if (!readNodeElementsXml(element, records, error)) {
        mvModel::warning(error);
        return false;
    }
    ensureUnpacked();
    closed = contourxml::readsClosed(element);
    for (const bm::XmlElement &child : element.children) {
        if (child.name == "tx")
            readTransformXml(transform, &child);
    }
    const int count = int(records.size());
    fitNodeCount(count);
    for (int i = 0; i < count; ++i) {
        mvNode node = nodes.at(i);
        assignNodeRecord(node, records[std::size_t(i)]);
    }
    renumberNodes();
    invalidateGeometry();
    notifyChanged();
    return true;
}
