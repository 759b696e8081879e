// Shapes and shape data in the tagged record stream of older packages. A list record is
// followed by item records of one kind and ends at the end tag; any other record is not
// understood, and since its length cannot be known the read stops there.
#include "model/shapes/ShapeDataImpl.h"
#include "model/shapes/ShapeImpl.h"

#include "model/storage/LegacyStreamReader.h"

namespace shapelegacy {

// Shape data.
constexpr int shapeTypeTag = -19;
constexpr int contourListTag = 14;
constexpr int contourTag = 4;
constexpr int imageTag = 19;
constexpr int stickerTag = 20;
constexpr int childrenTag = 21;
constexpr int guidelineListTag = 35;
constexpr int guidelineTag = 10;
constexpr int anchorListTag = 36;
constexpr int anchorTag = -44;
// Shapes.
constexpr int transformTag = -68;
constexpr int styleTag = -23;
constexpr int brushTag = -67;
constexpr int penTag = -66;
constexpr int opacityTag = -15;
constexpr int dataTag = 6;
constexpr int pinListTag = 37;
constexpr int pinTag = 13;

// Hands each object of the item records to the function; false when the list does not
// end at its end tag.
template <class Use> bool readItems(LegacyStreamReader &reader, int itemTag, Use use)
{
    int size = 0;
    int tag = 0;
    while ((tag = reader.readTag(size)) == itemTag) {
        const mvObject object = reader.readObject();
        if (isLiveObject(object))
            use(object);
    }
    return tag == 0 && !reader.failed();
}

} // namespace shapelegacy

bool ShapeDataImpl::readLegacy(LegacyStreamReader &reader)
{
    using namespace shapelegacy;
    clearIncludesForRead();
    clearContours();
    resetHostedForRead();
    segments.clear();
    setBuilder(mvShapeBuilder());
    int tag = 0;
    int value = 0;
    bool read = true;
    while (read && reader.readTagWithValue(tag, value)) {
        if (tag == shapeTypeTag) {
            shapeType = reader.readInt();
            read = shapeType != ShapeContours || readLegacyContours(reader);
        } else if (tag == imageTag) {
            image = reader.readImage();
        } else if (tag == stickerTag) {
            sticker = reader.readObject();
        } else if (tag == childrenTag) {
            read = readLegacyChildren(reader);
        } else if (tag == guidelineListTag) {
            read = readItems(reader, guidelineTag, [this](const mvObject &guide) { addGuideline(mvGuideLine(guide)); });
        } else if (tag == anchorListTag) {
            resetHostedAnchors();
            read = readItems(reader, anchorTag, [this](const mvObject &anchor) { hostReadAnchor(anchor); });
        } else {
            read = false;
        }
    }
    return read && !reader.failed();
}

bool ShapeDataImpl::readLegacyContours(LegacyStreamReader &reader)
{
    int size = 0;
    if (reader.readTag(size) != shapelegacy::contourListTag)
        return false;
    return shapelegacy::readItems(reader, shapelegacy::contourTag,
                                  [this](const mvObject &contour) { addContour(mvContour(contour)); });
}

bool ShapeImpl::readLegacy(LegacyStreamReader &reader)
{
    using namespace shapelegacy;
    setMatrix(QTransform());
    int tag = 0;
    int value = 0;
    bool read = true;
    while (read && reader.readTagWithValue(tag, value)) {
        if (tag == transformTag) {
            setMatrix(reader.readTransform());
        } else if (tag == styleTag) {
            read = readLegacyStyle(reader);
        } else if (tag == dataTag) {
            setShapeData(mvShapeData(reader.readObject()));
        } else if (tag == pinListTag && dataImpl) {
            dataImpl->clearPinPoints();
            read = readItems(reader, pinTag, [this](const mvObject &pin) { dataImpl->addPinPoint(mvPinPoint(pin)); });
        } else {
            read = false;
        }
    }
    unboundDependencies = true;
    return read && !reader.failed();
}

bool ShapeImpl::readLegacyStyle(LegacyStreamReader &reader)
{
    int tag = 0;
    int value = 0;
    while (reader.readTagWithValue(tag, value)) {
        if (tag == shapelegacy::brushTag)
            brush = reader.readBrush();
        else if (tag == shapelegacy::penTag)
            pen = reader.readPen();
        else if (tag == shapelegacy::opacityTag)
            opacity = reader.readReal();
        else
            return false;
    }
    return !reader.failed();
}
