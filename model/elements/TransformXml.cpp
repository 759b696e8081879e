#include "model/elements/TransformXml.h"

#include "model/elements/ElementNumbers.h"
#include "model/storage/XmlTextWriter.h"

#include "brelmark/xml/XmlTree.h"

namespace transformxmldetail {

struct TransformTerm {
    const char *name;
    double identity;
};

// In the order written; QTransform's nine-term constructor takes them as m11, m12, m13,
// m21, m22, m23, dx, dy, m33.
constexpr TransformTerm kTerms[] = {
    {"xScale", 1},  {"xyScale", 0},     {"yxScale", 0},     {"yScale", 1},          {"xOffset", 0},
    {"yOffset", 0}, {"xProjection", 0}, {"yProjection", 0}, {"projectionScale", 1},
};

void termsOf(const QTransform &t, double terms[9])
{
    const double values[9] = {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy(), t.m13(), t.m23(), t.m33()};
    for (int i = 0; i < 9; ++i)
        terms[i] = values[i];
}

QTransform fromTerms(const double m[9])
{
    return QTransform(m[0], m[1], m[6], m[2], m[3], m[7], m[4], m[5], m[8]);
}

} // namespace transformxmldetail

void writeTransformXml(XmlTextNode &element, XmlTextWriter &writer, const QTransform &transform)
{
    using transformxmldetail::kTerms;
    double terms[9];
    transformxmldetail::termsOf(transform, terms);
    for (int i = 0; i < 9; ++i) {
        if (terms[i] != kTerms[i].identity)
            writer.addAttribute(&element, QString::fromLatin1(kTerms[i].name), roundTripNumberText(terms[i]));
    }
}

void readTransformXml(QTransform &transform, const bm::XmlElement *element)
{
    using transformxmldetail::kTerms;
    double terms[9];
    for (int i = 0; i < 9; ++i) {
        const std::string *text = element ? element->attribute(kTerms[i].name) : nullptr;
        terms[i] = text ? parseNumberText(*text) : kTerms[i].identity;
    }
    transform = transformxmldetail::fromTerms(terms);
}
