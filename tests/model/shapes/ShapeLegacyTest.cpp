#include "ShapeFormTestSupport.h"

#include "model/storage/LegacyStreamReader.h"

#include <QDataStream>

namespace {

using shapeform_test::ShapeFormTest;

// Records of the older tagged stream, as hexadecimal bytes.
namespace records {
const char *const emptyContour = "04 00 82 2f 81 05 83 00 00 ";
const char *const contoursData = "93 01 0e 01 ";
const char *const end = "00 ";
} // namespace records

class ShapeLegacy : public ShapeFormTest {
protected:
    bool read(ObjectImpl &object, const QByteArray &hex)
    {
        bytes = QByteArray::fromHex(hex);
        QDataStream stream(bytes);
        StorageInfo context(StorageInfo::formatBinary);
        LegacyStreamReader reader(&stream, &context);
        return object.readLegacy(reader);
    }

    QByteArray bytes;
};

TEST_F(ShapeLegacy, DataReadsItsContourList)
{
    using namespace records;
    struct Case {
        const char *name;
        QByteArray hex;
        bool reads;
        int contours;
    };
    const Case cases[] = {
        {"two contours", QByteArray(contoursData) + emptyContour + emptyContour + end + end, true, 2},
        {"no list record", QByteArray("93 01 04 00 ") + end, false, 0},
        {"unknown record", QByteArray(contoursData) + end + "63 00 " + end, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        mvShapeData data;
        data.addContour(shapetest::square(0, 0, 1));
        ShapeDataImpl &impl = *data.shapeDataImpl();
        EXPECT_EQ(read(impl, c.hex), c.reads);
        EXPECT_EQ(impl.contours.size(), c.contours);
        for (const mvContour &contour : impl.contours)
            EXPECT_EQ(contour.contourImpl()->ownerDataImpl(), &impl);
    }
}

TEST_F(ShapeLegacy, ShapeReadsTransformStyleAndData)
{
    using namespace records;
    const QByteArray hex = QByteArray("c0 44 9c 0a 9d 14 00 ") + "97 8f 44 05 00 " + "06 00 82 3c 81 08 83 " +
                           contoursData + emptyContour + end + end + end + end;
    const mvShape shape(new ShapeImpl(false));
    ASSERT_TRUE(read(*shape.shapeImpl(), hex));
    EXPECT_EQ(shape.shapeImpl()->matrix(), QTransform::fromTranslate(10, 20));
    EXPECT_DOUBLE_EQ(shape.shapeImpl()->opacity, 0.5);
    ASSERT_TRUE(shape.shapeData().isValid());
    EXPECT_EQ(shape.shapeData().contours().size(), 1);
    EXPECT_EQ(shape.shapeData().referenceCount(), 1);
}

} // namespace
