#include "StorageTestObjects.h"
#include "StorageTestSupport.h"

#include "model/storage/ObjectXml.h"
#include "model/storage/XmlTextWriter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

using storagetest::makeNode;
using storagetest::node;

bm::XmlElement parsed(const std::string &text)
{
    bm::XmlElement root;
    std::string error;
    EXPECT_TRUE(bm::readXmlTree(text, root, error)) << error;
    return root;
}

TEST(XmlTextWriter, ElementsPrintIndentedWithEscapedValues)
{
    XmlTextWriter writer;
    XmlTextNode *root = writer.createElement(QStringLiteral("a"));
    writer.appendRoot(root);
    writer.addAttributeInt(root, QStringLiteral("x"), 1);
    writer.addAttribute(root, QStringLiteral("t"), QStringLiteral("a&b\"<"));
    writer.addAttributeReal(root, QStringLiteral("r"), 0.5);
    writer.addAttributeReal(root, QStringLiteral("s"), 3.0);
    XmlTextNode *empty = writer.createElement(QStringLiteral("b"));
    XmlTextNode *withText = writer.createElement(QStringLiteral("c"));
    writer.appendChild(withText, writer.createTextNode(QStringLiteral("abc")));
    XmlTextNode *deeper = writer.createElement(QStringLiteral("d"));
    XmlTextNode *data = writer.createDataNode(QStringLiteral("bytes"));
    writer.setData(data, QByteArray("\x01\xab", 2));
    writer.appendChild(deeper, data);
    writer.appendChild(root, empty);
    writer.appendChild(root, withText);
    writer.appendChild(root, deeper);
    EXPECT_EQ(writer.documentText(2).toStdString(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<a x=\"1\" t=\"a&amp;b&quot;&lt;\" r=\"0.5\" s=\"3\">\n"
              "  <b/>\n"
              "  <c>abc</c>\n"
              "  <d>\n"
              "    <![CDATA[01ab]]>\n"
              "  </d>\n"
              "</a>\n");
}

class ObjectXml : public ::testing::Test {
protected:
    static void SetUpTestSuite() { storagetest::ensureStorageEnvironment(); }
    void SetUp() override { mvModel::instance()->setFactory(new storagetest::NodeFactory(&made)); }
    void TearDown() override { mvModel::instance()->setFactory(nullptr); }

    // The element text one object writes in the context.
    std::string written(const mvObject &object, StorageInfo &context, int expectedType = 0)
    {
        XmlTextWriter writer;
        XmlTextNode *element = writer.createElement(QStringLiteral("o"));
        writeObjectXml(*object.impl(), *element, writer, context, expectedType);
        return writer.elementText(element, QString()).toStdString();
    }

    // Writes an object file under objects/ of the package folder.
    void writeObjectFile(const QString &name, const QByteArray &text)
    {
        QDir(folder.path()).mkpath(QStringLiteral("objects"));
        QFile file(folder.filePath(QStringLiteral("objects/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    int made = 0;
    QTemporaryDir folder;
};

TEST_F(ObjectXml, SharedObjectsGetNumbersFromOneAndAreReferredToAfterwards)
{
    StorageInfo context(StorageInfo::formatKQO);
    const mvObject shared = makeNode(47, 3);
    const mvObject single = makeNode(47, 4);
    const mvObject stored = makeNode(51, 5);
    context.sharedIds.insert(shared.id());
    context.hrefsById().insert(stored.id(), QStringLiteral("g1"));
    EXPECT_EQ(written(shared, context), "<o id=\"1\" value=\"3\"/>\n");
    EXPECT_EQ(written(shared, context), "<o idref=\"1\"/>\n");
    EXPECT_EQ(written(single, context, 47), "<o value=\"4\"/>\n");
    EXPECT_EQ(written(single, context, 59), "<o type=\"47\" value=\"4\"/>\n");
    EXPECT_EQ(written(stored, context), "<o href=\"g1\"/>\n");
    context.writeInFull = true;
    EXPECT_EQ(written(stored, context), "<o value=\"5\"/>\n");
    EXPECT_FALSE(context.writeInFull);

    StorageInfo binary(StorageInfo::formatBinary);
    EXPECT_EQ(written(single, binary),
              "<o type=\"47\" id=\"" + std::to_string(single.id()) + "\" value=\"4\"/>\n");
    StorageInfo identity = StorageInfo::identityContext();
    EXPECT_EQ(written(single, identity), "<o/>\n");
}

TEST_F(ObjectXml, ElementsReadAsReferencesOrNewObjects)
{
    StorageInfo context(StorageInfo::formatKQO);
    const mvObject first = readObjectRef(context, parsed("<o id=\"1\" name=\"n\" value=\"7\"/>"), 47);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.typeId(), 47);
    EXPECT_EQ(first.name(), QStringLiteral("n"));
    EXPECT_EQ(node(first).value, 7);
    EXPECT_EQ(readObjectRef(context, parsed("<o idref=\"1\"/>"), 47), first);
    EXPECT_TRUE(readObjectRef(context, parsed("<o idref=\"2\"/>"), 47).isNull());
    const mvObject fresh = readObjectRef(context, parsed("<o idref=\"0\" type=\"51\"/>"), 47);
    ASSERT_FALSE(fresh.isNull());
    EXPECT_EQ(fresh.typeId(), 51);
    EXPECT_TRUE(readObjectRef(context, parsed("<o type=\"950\"/>"), 47).isNull());
}

TEST_F(ObjectXml, HrefsLoadObjectFilesOnce)
{
    writeObjectFile(QStringLiteral("g1.GUIDE"), "<guide value=\"9\"/>");
    writeObjectFile(QStringLiteral("x.other"), "<o value=\"1\"/>");
    StorageInfo context(StorageInfo::formatKQO);
    context.dir = QDir(folder.path());
    context.hrefFiles.insert(QStringLiteral("g1"), QStringLiteral("g1.GUIDE"));
    context.hrefFiles.insert(QStringLiteral("x"), QStringLiteral("x.other"));

    const mvObject guide = readObjectRef(context, parsed("<o href=\"g1\"/>"), 47);
    ASSERT_FALSE(guide.isNull());
    EXPECT_EQ(guide.typeId(), 51);
    EXPECT_EQ(node(guide).value, 9);
    QFile::remove(folder.filePath(QStringLiteral("objects/g1.GUIDE")));
    EXPECT_EQ(resolveHref(context, QStringLiteral("g1")), guide);
    EXPECT_TRUE(resolveHref(context, QStringLiteral("x")).isNull());
    EXPECT_TRUE(resolveHref(context, QStringLiteral("unknown")).isNull());
    EXPECT_EQ(context.stringId(QStringLiteral("g1")), 0);
}

TEST_F(ObjectXml, HrefsNeverLeaveTheObjectsFolder)
{
    writeObjectFile(QStringLiteral("inside.guide"), "<guide/>");
    QFile outside(folder.filePath(QStringLiteral("outside.guide")));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("<guide/>");
    outside.close();
    QFile::link(folder.filePath(QStringLiteral("outside.guide")), folder.filePath(QStringLiteral("objects/link.guide")));

    StorageInfo context(StorageInfo::formatKQO);
    context.dir = QDir(folder.path());
    const QString names[] = {
        QStringLiteral("../outside.guide"), QStringLiteral("sub/../../outside.guide"),
        folder.filePath(QStringLiteral("outside.guide")), QStringLiteral("link.guide"),
        QStringLiteral(".."), QString(),
    };
    for (const QString &name : names) {
        context.hrefFiles.insert(QStringLiteral("h"), name);
        EXPECT_TRUE(resolveHref(context, QStringLiteral("h")).isNull()) << name.toStdString();
    }
    context.hrefFiles.insert(QStringLiteral("h"), QStringLiteral("inside.guide"));
    EXPECT_FALSE(resolveHref(context, QStringLiteral("h")).isNull());
}

TEST_F(ObjectXml, ObjectFileTypesComeFromTheSuffix)
{
    const struct {
        const char *name;
        int type;
    } cases[] = {{"a.sdata", 60}, {"a.Guide", 51}, {"a.SHAPE", 59}, {"a.contour", 47}, {"a.glyph", -1}, {"guide", -1}};
    for (const auto &c : cases)
        EXPECT_EQ(typeFromFileName(QString::fromLatin1(c.name)), c.type) << c.name;
}

TEST_F(ObjectXml, ImagesTravelAsPngBytes)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.fill(QColor(1, 2, 3, 4));
    XmlTextWriter writer;
    XmlTextNode *element = writer.createElement(QStringLiteral("image"));
    writer.appendRoot(element);
    writeImageXml(*element, writer, image);
    QImage read;
    EXPECT_TRUE(readImageXml(parsed(writer.documentText().toStdString()), read));
    EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32), image);
    EXPECT_FALSE(readImageXml(parsed("<image>zz</image>"), read));
}

} // namespace
