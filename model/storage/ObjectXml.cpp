#include "model/storage/ObjectXml.h"

#include "brelmark/xml/XmlTree.h"
#include "model/core/Model.h"
#include "model/core/ObjectImpl.h"
#include "model/storage/StorageInfo.h"
#include "model/storage/XmlTextWriter.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace objectxmldetail {

// Object files are small; a larger one is not read at all.
constexpr qint64 maxObjectFileSize = 64 * 1024 * 1024;

QString attributeText(const bm::XmlElement &element, const char *name)
{
    const std::string *value = element.attribute(name);
    return value ? QString::fromStdString(*value) : QString();
}

quint64 attributeId(const bm::XmlElement &element, const char *name)
{
    bool ok = false;
    const quint64 id = attributeText(element, name).trimmed().toULongLong(&ok);
    return ok ? id : 0;
}

int typeOf(const bm::XmlElement &element, int defaultType)
{
    const std::string *text = element.attribute("type");
    if (!text)
        return defaultType;
    const QString type = QString::fromStdString(*text).trimmed();
    bool isNumber = false;
    const int id = type.toInt(&isNumber);
    if (isNumber)
        return id;
    return mvModel::instance()->strToType(type, defaultType);
}

// A name of one path component, without separators or parent steps.
bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0)) &&
           !name.contains(QLatin1Char(':'));
}

// The file's path when it lies inside the folder, links resolved; empty otherwise.
QString pathInside(const QString &folder, const QString &fileName)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalFile = QFileInfo(folder + QLatin1Char('/') + fileName).canonicalFilePath();
    if (canonicalFolder.isEmpty() || canonicalFile.isEmpty() ||
        !canonicalFile.startsWith(canonicalFolder + QLatin1Char('/')))
        return QString();
    return canonicalFile;
}

bool readRootElement(const QString &path, bm::XmlElement &root)
{
    QFile file(path);
    if (file.size() > maxObjectFileSize || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(maxObjectFileSize + 1);
    if (bytes.size() > maxObjectFileSize)
        return false;
    std::string error;
    return bm::readXmlTree(std::string_view(bytes.constData(), size_t(bytes.size())), root, error);
}

void writeReferenceAttributes(ObjectImpl &object, XmlTextNode &element, XmlTextWriter &writer,
                              StorageInfo &context, bool &contentFollows)
{
    contentFollows = true;
    if (context.writeInFull) {
        context.writeInFull = false;
        return;
    }
    const objId id = object.id();
    const QString href = context.hrefsById().value(id);
    if (!href.isEmpty()) {
        writer.addAttribute(&element, QStringLiteral("href"), href);
        contentFollows = false;
    } else if (context.xmlNumbers.contains(id)) {
        writer.addAttributeInt(&element, QStringLiteral("idref"), context.xmlNumbers.value(id));
        contentFollows = false;
    } else if (context.sharedIds.contains(id)) {
        context.xmlNumbers.insert(id, ++context.lastXmlNumber);
        writer.addAttributeInt(&element, QStringLiteral("id"), context.lastXmlNumber);
    }
}

} // namespace objectxmldetail

void writeObjectXml(ObjectImpl &object, XmlTextNode &element, XmlTextWriter &writer, StorageInfo &context,
                    int expectedType)
{
    const unsigned kind = context.formatKind;
    if (kind > StorageInfo::formatBinary)
        return;
    const bool typeDiffers = expectedType > 0 && expectedType != object.typeId();
    if (typeDiffers || kind != StorageInfo::formatKQO)
        writer.addAttributeInt(&element, QStringLiteral("type"), object.typeId());
    bool contentFollows = true;
    if (kind == StorageInfo::formatKQO)
        objectxmldetail::writeReferenceAttributes(object, element, writer, context, contentFollows);
    else
        writer.addAttributeInt64(&element, QStringLiteral("id"), object.id());
    if (contentFollows)
        object.writeXml(element, writer, context);
}

mvObject readObjectRef(StorageInfo &context, const bm::XmlElement &element, int defaultType)
{
    const quint64 idref = objectxmldetail::attributeId(element, "idref");
    if (idref != 0)
        return context.identities.value(idref);
    const QString href = objectxmldetail::attributeText(element, "href");
    if (!href.isEmpty())
        return resolveHref(context, href);
    const quint64 id = objectxmldetail::attributeId(element, "id");
    mvObject object;
    if (!mvModel::instance()->createObject(objectxmldetail::typeOf(element, defaultType), object))
        return mvObject();
    if (const std::string *name = element.attribute("name"))
        object.setName(QString::fromStdString(*name));
    object.impl()->readXml(element, context);
    if (id != 0)
        context.identities.insert(id, object);
    return object;
}

mvObject resolveHref(StorageInfo &context, const QString &href)
{
    const auto known = context.namedObjects().constFind(href);
    if (known != context.namedObjects().constEnd())
        return known.value();
    const QString fileName = context.hrefFiles.value(href);
    if (!objectxmldetail::isPlainFileName(fileName))
        return mvObject();
    const int type = typeFromFileName(fileName);
    const QString path = objectxmldetail::pathInside(context.dir.filePath(QStringLiteral("objects")), fileName);
    bm::XmlElement root;
    if (type < 0 || path.isEmpty() || !objectxmldetail::readRootElement(path, root))
        return mvObject();
    const mvObject object = readObjectRef(context, root, type);
    context.registerNamedObject(href, object);
    return object;
}

int typeFromFileName(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("sdata"))
        return 60;
    if (suffix == QLatin1String("guide"))
        return 51;
    if (suffix == QLatin1String("shape"))
        return 59;
    if (suffix == QLatin1String("contour"))
        return 47;
    return -1;
}

void writeImageXml(XmlTextNode &element, XmlTextWriter &writer, const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    XmlTextNode *data = writer.createDataNode(QStringLiteral("image"));
    writer.setData(data, png);
    writer.appendChild(&element, data);
}

bool readImageXml(const bm::XmlElement &element, QImage &image)
{
    const QByteArray png = QByteArray::fromHex(QByteArray::fromStdString(element.text));
    return image.loadFromData(png, "PNG");
}
