#include "model/storage/PlistSAXHandler.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Values = std::map<std::string, std::string>;

Values valuesOf(const PlistSAXHandler &handler)
{
    Values values;
    for (auto it = handler.values().begin(); it != handler.values().end(); ++it)
        values[it.key().toStdString()] = it.value().toStdString();
    return values;
}

QString plist(const char *body)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                          "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                          "<plist version=\"1.0\">\n") +
           QString::fromUtf8(body) + QStringLiteral("\n</plist>\n");
}

// Collects the warnings written while it lives.
class WarningLog {
public:
    WarningLog() { previous_ = qInstallMessageHandler(collect); }
    ~WarningLog() { qInstallMessageHandler(previous_); }
    static QStringList &lines()
    {
        static QStringList collected;
        return collected;
    }

private:
    static void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtWarningMsg)
            lines().append(message);
    }
    QtMessageHandler previous_;
};

TEST(Plist, RecordsStringAndIntegerValuesOfTheTopDict)
{
    struct Case {
        const char *what;
        const char *body;
        Values expected;
    };
    const Case cases[] = {
        {"a string", "<dict><key>creator</key><string>X</string></dict>", {{"creator", "X"}}},
        {"an integer as text", "<dict><key>formatVersion</key><integer>3</integer></dict>", {{"formatVersion", "3"}}},
        {"other kinds are skipped",
         "<dict><key>r</key><real>3.0</real><key>t</key><true/><key>d</key><date>2020-01-01T00:00:00Z</date>"
         "<key>s</key><string>kept</string></dict>",
         {{"s", "kept"}}},
        {"an array keeps its last string",
         "<dict><key>list</key><array><string>first</string><string>second</string></array></dict>",
         {{"list", "second"}}},
        {"a nested dict ends the recording",
         "<dict><key>a</key><string>1</string><key>inner</key><dict><key>b</key><string>2</string></dict>"
         "<key>c</key><string>3</string></dict>",
         {{"a", "1"}, {"b", "2"}}},
        {"an empty string records nothing", "<dict><key>empty</key><string></string><key>e2</key><string/></dict>", {}},
        {"values outside a dict are skipped", "<array><string>x</string></array>", {}},
        {"references are decoded and kept whole",
         "<dict><key>a&amp;b</key><string>x &lt; y &#x41;</string></dict>", {{"a&b", "x < y A"}}},
        {"blanks inside values stay",
         "<dict>\n  <key> k </key>\n  <string>  two words </string>\n</dict>", {{" k ", "  two words "}}},
        {"a later value replaces an earlier one",
         "<dict><key>k</key><string>1</string><key>k</key><integer>2</integer></dict>", {{"k", "2"}}},
    };
    for (const Case &c : cases) {
        PlistSAXHandler handler;
        EXPECT_TRUE(handler.parseText(plist(c.body))) << c.what;
        EXPECT_EQ(valuesOf(handler), c.expected) << c.what;
    }
}

TEST(Plist, ReadsFilesAndStartsEachParseAfresh)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("metainfo.plist"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xEF\xBB\xBF");
    file.write(plist("<dict><key>name</key><string>\xC3\xA9t\xC3\xA9</string></dict>").toUtf8());
    file.close();

    PlistSAXHandler handler;
    ASSERT_TRUE(handler.parseText(plist("<dict><key>old</key><string>1</string></dict>")));
    ASSERT_TRUE(handler.parseFile(path));
    EXPECT_EQ(valuesOf(handler), (Values{{"name", "\xC3\xA9t\xC3\xA9"}}));
}

TEST(Plist, BadDocumentsFailWithAWarningAndKeepNothingUnsafe)
{
    std::string deep;
    for (int i = 0; i < 1000; ++i)
        deep += "<array>";
    const struct {
        const char *what;
        QString text;
    } cases[] = {
        {"empty text", QString()},
        {"not well-formed", plist("<dict><key>a</key><string>1</dict>")},
        {"an entity defined in the document",
         QStringLiteral("<!DOCTYPE plist [<!ENTITY boom \"x\">]><plist><dict><key>a</key><string>&boom;</string>"
                        "</dict></plist>")},
        {"nesting past the cap", plist(deep.c_str())},
    };
    for (const auto &c : cases) {
        WarningLog log;
        WarningLog::lines().clear();
        PlistSAXHandler handler;
        EXPECT_FALSE(handler.parseText(c.text)) << c.what;
        EXPECT_FALSE(handler.errorString().isEmpty()) << c.what;
        ASSERT_EQ(WarningLog::lines().size(), 1) << c.what;
        EXPECT_TRUE(WarningLog::lines().front().startsWith(QStringLiteral("Parse error at line "))) << c.what;
    }

    WarningLog log;
    PlistSAXHandler handler;
    EXPECT_FALSE(handler.parseFile(QStringLiteral("/nonexistent/contents.plist")));
    EXPECT_TRUE(handler.values().isEmpty());
}

TEST(Plist, WarningNamesTheLineInError)
{
    WarningLog log;
    WarningLog::lines().clear();
    PlistSAXHandler handler;
    EXPECT_FALSE(handler.parseText(QStringLiteral("<plist>\n<dict>\n<key>a</key>\n<string>1</dict>\n</plist>")));
    ASSERT_EQ(WarningLog::lines().size(), 1);
    EXPECT_TRUE(WarningLog::lines().front().startsWith(QStringLiteral("Parse error at line 4, column 0: ")))
        << WarningLog::lines().front().toStdString();
}

} // namespace
