#include "model/storage/StorageInfo.h"

#include "model/core/ObjectImpl.h"

#include <QBrush>
#include <QPen>

#include <atomic>

namespace storageinfodetail {

uchar nextSerial()
{
    static std::atomic<unsigned> counter{0};
    return uchar(counter.fetch_add(1, std::memory_order_relaxed) % 255 + 1);
}

const char *codeText(int code)
{
    switch (code) {
    case StorageInfo::BlockParserException::readFailed:
        return "an object's fields could not be read";
    case StorageInfo::BlockParserException::noBlock:
        return "no object block where one must follow";
    case StorageInfo::BlockParserException::badFirstTag:
        return "an object block begins with neither a type nor a reference";
    case StorageInfo::BlockParserException::unknownType:
        return "an object of an unknown type";
    case StorageInfo::BlockParserException::badReference:
        return "a reference to no object read";
    default:
        return "malformed object block";
    }
}

} // namespace storageinfodetail

StorageInfo::BlockParserException::BlockParserException(int code, int value)
    : code_(code), value_(value),
      what_(std::string(storageinfodetail::codeText(code)) + " (code " + std::to_string(code) + ")")
{
}

QString StorageInfo::BlockParserException::text() const
{
    return QString::fromStdString(what_);
}

const char *StorageInfo::BlockParserException::what() const noexcept
{
    return what_.c_str();
}

StorageInfo::StorageInfo(unsigned kind) : serial(storageinfodetail::nextSerial()), formatKind(kind)
{
    pointTablesAtOwn();
}

StorageInfo::~StorageInfo() = default;

StorageInfo::StorageInfo(const StorageInfo &other)
{
    *this = other;
}

StorageInfo &StorageInfo::operator=(const StorageInfo &other)
{
    if (this == &other)
        return *this;
    identities = other.identities;
    readObjects = other.readObjects;
    writtenObjects = other.writtenObjects;
    objectIds = other.objectIds;
    serial = other.serial;
    nextObjectIndex = other.nextObjectIndex;
    sharedIds = other.sharedIds;
    xmlNumbers = other.xmlNumbers;
    lastXmlNumber = other.lastXmlNumber;
    pens = other.pens;
    brushes = other.brushes;
    lastStringIndex = other.lastStringIndex;
    indexToString = other.indexToString;
    stringToIndex = other.stringToIndex;
    hrefFiles = other.hrefFiles;
    images = other.images;
    viewState = other.viewState;
    formatKind = other.formatKind;
    writeInFull = other.writeInFull;
    dir = other.dir;
    formatVersion = other.formatVersion;
    keepPackedNodes = other.keepPackedNodes;
    writeElementDataIds = other.writeElementDataIds;
    precision = other.precision;
    flags = other.flags;
    markSaved = other.markSaved;
    ownHrefsById_ = other.ownHrefsById_;
    ownNamedObjects_ = other.ownNamedObjects_;
    hrefsById_ = other.hrefsById_ == &other.ownHrefsById_ ? &ownHrefsById_ : other.hrefsById_;
    namedObjects_ = other.namedObjects_ == &other.ownNamedObjects_ ? &ownNamedObjects_ : other.namedObjects_;
    identityTrusted_ = other.identityTrusted_;
    return *this;
}

void StorageInfo::pointTablesAtOwn()
{
    hrefsById_ = &ownHrefsById_;
    namedObjects_ = &ownNamedObjects_;
}

StorageInfo StorageInfo::identityContext()
{
    StorageInfo context(formatIdentity);
    context.identityTrusted_ = true;
    return context;
}

void StorageInfo::shareTablesWith(StorageInfo &other)
{
    hrefsById_ = &other.hrefsById();
    namedObjects_ = &other.namedObjects();
}

void StorageInfo::registerString(const QString &text)
{
    if (stringToIndex.contains(text))
        return;
    registerString(lastStringIndex + 1, text);
}

void StorageInfo::registerString(int index, const QString &text)
{
    indexToString.insert(index, text);
    stringToIndex.insert(text, index);
    lastStringIndex = std::max(lastStringIndex, index);
}

int StorageInfo::stringId(const QString &text) const
{
    return stringToIndex.value(text, -1);
}

QString StorageInfo::stringById(int index) const
{
    return indexToString.value(index);
}

QString StorageInfo::registerImage(const QImage &image)
{
    if (image.isNull())
        return QString();
    const QString key = QString::number(image.cacheKey(), 16);
    images.insert(key, image);
    return key;
}

QImage StorageInfo::image(const QString &key) const
{
    return images.value(key);
}

void StorageInfo::registerNamedObject(const QString &href, const mvObject &object)
{
    registerString(href);
    namedObjects().insert(href, object);
}

mvObject StorageInfo::objectById(quint64 id) const
{
    return identities.value(id);
}
