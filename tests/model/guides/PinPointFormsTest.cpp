#include "PinTestSupport.h"

#include "model/storage/BlockReader.h"
#include "model/storage/LegacyStreamReader.h"
#include "model/storage/XmlTextWriter.h"

#include "brelmark/xml/XmlTree.h"

#include <QDataStream>

namespace {

using contourform::Encoding;
using pintest::namedPin;

class PinPointForms : public pintest::PinTest {
protected:
    static mvPinPoint fullPin()
    {
        mvPinPoint pin = namedPin(QStringLiteral("top"), QPointF(12.5, -40));
        pin.pinImpl()->style = ShapeBound;
        pin.setCloudEnabled(false);
        pin.setAnchor(true);
        pin.setAppearance(5);
        pin.setExpressionX(QStringLiteral("w/2"));
        pin.setExpressionY(QStringLiteral("-40"));
        return pin;
    }

    static QByteArray blockOf(const mvPinPoint &pin, Encoding encoding)
    {
        const auto write = [&](BlockWriter &writer) { pin.pinImpl()->writeBlock(writer); };
        return encoding == Encoding::xqc ? contourform::xqcBlock(write) : contourform::jsonBlock(write);
    }

    static mvPinPoint readBack(const QByteArray &bytes, Encoding encoding)
    {
        mvPinPoint pin = mvPinPoint::createInstance();
        StorageInfo context(encoding == Encoding::xqc ? StorageInfo::formatBinary : StorageInfo::formatJSON);
        contourform::readOuterBlock(encoding, bytes, context, [&](BlockReader &reader) {
            EXPECT_TRUE(pin.pinImpl()->readBlock(reader));
        });
        return pin;
    }

    static QString xmlOf(const mvPinPoint &pin)
    {
        XmlTextWriter writer;
        StorageInfo context(StorageInfo::formatKQO);
        XmlTextNode *element = writer.createElement(QStringLiteral("pin"));
        pin.pinImpl()->writeXml(*element, writer, context);
        writer.appendRoot(element);
        return writer.documentText();
    }

    static mvPinPoint fromXml(const QString &text)
    {
        bm::XmlElement root;
        std::string error;
        EXPECT_TRUE(bm::readXmlTree(text.toStdString(), root, error)) << error;
        mvPinPoint pin = mvPinPoint::createInstance();
        StorageInfo context(StorageInfo::formatKQO);
        EXPECT_TRUE(pin.pinImpl()->readXml(root, context));
        return pin;
    }

    static void expectSameFields(const mvPinPoint &a, const mvPinPoint &b)
    {
        EXPECT_EQ(a.name(), b.name());
        EXPECT_EQ(a.style(), b.style());
        EXPECT_EQ(a.point(), b.point());
        EXPECT_EQ(a.cloudEnabled(), b.cloudEnabled());
        EXPECT_EQ(a.anchor(), b.anchor());
        EXPECT_EQ(a.appearance(), b.appearance());
        EXPECT_EQ(a.expressionXText(), b.expressionXText());
        EXPECT_EQ(a.expressionYText(), b.expressionYText());
    }
};

TEST_F(PinPointForms, EveryFormKeepsEveryField)
{
    const mvPinPoint pin = fullPin();
    for (Encoding encoding : {Encoding::xqc, Encoding::jsonTokens, Encoding::jsonDocument}) {
        SCOPED_TRACE(int(encoding));
        expectSameFields(readBack(blockOf(pin, encoding), encoding), pin);
    }
    expectSameFields(fromXml(xmlOf(pin)), pin);
}

TEST_F(PinPointForms, CompactFlagsAreAlwaysWritten)
{
    mvPinPoint pin = mvPinPoint::createInstance();
    pin.setCloudEnabled(false);
    const QByteArray bytes = blockOf(pin, Encoding::xqc);
    const QByteArray withoutFlags = contourform::xqcBlock([](BlockWriter &) {});
    EXPECT_GT(bytes.size(), withoutFlags.size());
    EXPECT_FALSE(readBack(bytes, Encoding::xqc).cloudEnabled());
}

TEST_F(PinPointForms, JsonOfAPlainPinHoldsNameAndPointOnly)
{
    mvPinPoint pin = namedPin(QStringLiteral("top"), QPointF(3, 4));
    const QString text = QString::fromUtf8(blockOf(pin, Encoding::jsonTokens));
    EXPECT_TRUE(text.contains(QStringLiteral("\"name\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("\"point\"")));
    for (const char *absent : {"\"style\"", "\"flags\"", "\"cloud\"", "\"shapeBound\"", "\"anchor\"", "\"appearance\""})
        EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent;
    pin.setAnchor(true);
    EXPECT_TRUE(QString::fromUtf8(blockOf(pin, Encoding::jsonTokens)).contains(QStringLiteral("\"anchor\"")));
}

TEST_F(PinPointForms, ReadingResetsFlagsAndCleansTheName)
{
    const QByteArray bytes = contourform::xqcBlock([](BlockWriter &writer) {
        writer.writeBytes(tagName, QByteArrayLiteral("to\tp\r\n"));
    });
    mvPinPoint pin = fullPin();
    StorageInfo context(StorageInfo::formatBinary);
    contourform::readOuterBlock(Encoding::xqc, bytes, context,
                                [&](BlockReader &reader) { pin.pinImpl()->readBlock(reader); });
    EXPECT_EQ(pin.name(), QStringLiteral("top"));
    EXPECT_EQ(pin.style(), FreePosition);
    EXPECT_TRUE(pin.cloudEnabled());
    EXPECT_FALSE(pin.anchor());
    EXPECT_FALSE(pin.hasExpression());
    EXPECT_EQ(pin.point(), QPointF(12.5, -40));
}

TEST_F(PinPointForms, LatchNamingItselfReadsWithoutExpressions)
{
    const QByteArray bytes = contourform::xqcBlock([](BlockWriter &writer) {
        writer.writeBytes(tagName, QByteArrayLiteral("_top"));
        writer.writeString(tagExprX, QStringLiteral("top"), QString());
        writer.writeString(tagExprY, QStringLiteral("top"), QString());
    });
    const mvPinPoint pin = readBack(bytes, Encoding::xqc);
    EXPECT_EQ(pin.name(), QStringLiteral("_top"));
    EXPECT_FALSE(pin.hasExpression());
}

TEST_F(PinPointForms, OlderPositionPropertyMovesThePin)
{
    const QByteArray bytes = contourform::xqcBlock([](BlockWriter &writer) {
        writer.beginBlock(tagProperty);
        writer.writeInt(tagObjectType, 211, 0);
        writer.writePoint(tagValuePointF, QPointF(30, 40), QPointF());
        writer.writeString(tagExprX, QStringLiteral("w"), QString());
        writer.endBlock();
    });
    const mvPinPoint pin = readBack(bytes, Encoding::xqc);
    EXPECT_EQ(pin.point(), QPointF(30, 40));
    EXPECT_EQ(pin.expressionXText(), QStringLiteral("w"));
}

TEST_F(PinPointForms, XmlAttributes)
{
    mvPinPoint pin = namedPin(QStringLiteral("a&b"), QPointF(10.004, 2.5));
    const QString text = xmlOf(pin);
    EXPECT_TRUE(text.contains(QStringLiteral("name=\"a&amp;b\" style=\"1\" x=\"10\" y=\"2.50\" cloud=\"true\"")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("anchor=")));
    EXPECT_FALSE(text.contains(QStringLiteral("appearance=")));
}

TEST_F(PinPointForms, XmlReadDefaults)
{
    const mvPinPoint pin = fromXml(QStringLiteral("<pin style=\"bound\" y=\"3\"/>"));
    EXPECT_EQ(pin.style(), 0);
    EXPECT_FALSE(pin.cloudEnabled());
    EXPECT_FALSE(pin.anchor());
    EXPECT_EQ(pin.point(), QPointF(0, 3));
    EXPECT_TRUE(pin.hasNoName());
    EXPECT_EQ(fromXml(QStringLiteral("<pin/>")).style(), FreePosition);
}

TEST_F(PinPointForms, LegacyRecord)
{
    // Small integers and reals take one byte: 0x80 is the sign, the low six bits the value.
    QByteArray bytes = QByteArray::fromHex("84");
    {
        QDataStream out(&bytes, QIODevice::Append);
        out << QStringLiteral("top");
    }
    bytes += QByteArray::fromHex("8902" "ad0506" "ae00" "af01" "00");
    QDataStream in(bytes);
    StorageInfo context(StorageInfo::formatBinary);
    LegacyStreamReader reader(&in, &context);
    mvPinPoint pin = mvPinPoint::createInstance();
    EXPECT_TRUE(pin.pinImpl()->readLegacy(reader));
    EXPECT_EQ(pin.name(), QStringLiteral("top"));
    EXPECT_EQ(pin.style(), ShapeBound);
    EXPECT_EQ(pin.point(), QPointF(5, 6));
    EXPECT_FALSE(pin.cloudEnabled());
    EXPECT_TRUE(pin.anchor());
}

TEST_F(PinPointForms, DamagedLegacyRecordEndsQuietly)
{
    const QByteArray bytes = QByteArray::fromHex("84ffff");
    QDataStream in(bytes);
    StorageInfo context(StorageInfo::formatBinary);
    LegacyStreamReader reader(&in, &context);
    mvPinPoint pin = mvPinPoint::createInstance();
    EXPECT_TRUE(pin.pinImpl()->readLegacy(reader));
}

} // namespace
