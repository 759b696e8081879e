// The contour's XML element of the folder packages: "closed" = "0" for an open contour,
// a "tx" child for a transformation, then one "node" child per node.
#include "model/contours/ContourImpl.h"

#include "model/contours/ContourNodeRecords.h"
#include "model/contours/ContourXmlNodes.h"
#include "model/core/Model.h"
#include "model/storage/XmlTextWriter.h"

#include "brelmark/text/NumberText.h"
#include "brelmark/xml/XmlTree.h"

#include <charconv>
#include <cmath>

namespace contourxml {

struct TransformTerm {
    const char *name;
    double identity;
};

// m11, m12, m21, m22, dx, dy.
constexpr TransformTerm kTransformTerms[] = {{"xScale", 1}, {"xyScale", 0}, {"yxScale", 0},
                                             {"yScale", 1}, {"xOffset", 0}, {"yOffset", 0}};

// The shortest text that reads back as the same double.
QString roundTripNumber(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

void appendTransformXml(const QTransform &transform, XmlTextNode &element, XmlTextWriter &writer)
{
    if (transform.isIdentity())
        return;
    const double terms[] = {transform.m11(), transform.m12(), transform.m21(),
                            transform.m22(), transform.dx(),  transform.dy()};
    XmlTextNode *tx = writer.createElement(QStringLiteral("tx"));
    for (int i = 0; i < 6; ++i) {
        if (terms[i] != kTransformTerms[i].identity)
            writer.addAttribute(tx, QLatin1String(kTransformTerms[i].name), roundTripNumber(terms[i]));
    }
    writer.appendChild(&element, tx);
}

QTransform readTransformXml(const bm::XmlElement &tx)
{
    double terms[6];
    for (int i = 0; i < 6; ++i) {
        terms[i] = kTransformTerms[i].identity;
        const std::string *text = tx.attribute(kTransformTerms[i].name);
        double value = 0;
        if (text && std::from_chars(text->data(), text->data() + text->size(), value).ec == std::errc() &&
            std::isfinite(value))
            terms[i] = value;
    }
    return QTransform(terms[0], terms[1], terms[2], terms[3], terms[4], terms[5]);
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
            transform = contourxml::readTransformXml(child);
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
