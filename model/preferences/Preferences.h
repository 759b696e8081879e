#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>

class QSettings;
struct ViewFlags;

// The application's preferences: one process-wide variable per dotted key, each with a
// built-in default (PreferenceValues.h). Features read the variables directly; this object
// only announces changes. Every setter writes its key through to the application's
// settings store at once. Everything here runs on the GUI thread.
class mvPreferences : public QObject {
    Q_OBJECT

public:
    // The one object, made by the first call; it lives until the process ends.
    static mvPreferences *instance();

    // The standard setter: when the value differs from the variable by the kind's test,
    // writes the key to the settings store, assigns the variable and announces the key.
    // False when the settings store could not be written; the variable changes all the same.
    static bool setPreference(const char *key, bool &variable, bool value);
    static bool setPreference(const char *key, int &variable, int value);
    static bool setPreference(const char *key, unsigned &variable, unsigned value);
    static bool setPreference(const char *key, double &variable, double value);
    static bool setPreference(const char *key, QColor &variable, const QColor &value);
    static bool setPreference(const char *key, QString &variable, const QString &value);
    static bool setPreference(const char *key, QPointF &variable, const QPointF &value);
    static bool setPreference(const char *key, QFont &variable, const QFont &value);

    // The setter of a key of the key table, by its key, with the rule of its row (no same-value
    // test, a value held only for the running process, a lower bound of 1, no setter, the
    // keyring). False for an unknown key, a key without setter or a failed write.
    static bool setPreferenceValue(const QString &key, const QVariant &value);

    // The name scheme for names made from code points (a bm::NamingMode value): the
    // scheme of "font.new_names", with uniXXXX names in lower case when upper-case
    // hexadecimal digits are off.
    static int unicodeNotation();

    // Text blocks are always centred, whatever "horiz_text_block_align" holds.
    static bool textBlockAlignmentCenter() { return true; }
    // False stores and announces "horiz_text_block_align" on every call; true does nothing.
    static void setEnabledHorizontalTextBlockAlignment(bool enabled);

    // Every key, the flag blocks and the grouped settings back to their built-in defaults.
    // Nothing is stored and nothing is announced; "geteral.beta" keeps its value.
    static void restoreDefaults();
    // The whole set from and into a settings store; neither announces nor syncs.
    static void loadAll(QSettings &settings);
    static void storeAll(QSettings &settings);

    // Values of the last restore of the defaults that pages and scripts offer to go back to.
    static QStringList defaultTexts();
    static QString fontNamFileNameDefault();
    static QString dataPathDefault();
    static QString sourceMetricsSamples();

    // View flag blocks: one word per view item and section. Items outside 0 to 41 test
    // false, read 0 and are not written.
    static bool testFlagBit(const ViewFlags &flags, int item, std::uint32_t mask);
    static bool testLockFlagBit(const ViewFlags &flags, int item, std::uint32_t mask);
    static bool testSnapFlagBit(const ViewFlags &flags, int item, std::uint32_t mask);
    static std::uint32_t flagWord(const ViewFlags &flags, int item);
    static std::uint32_t lockFlagWord(const ViewFlags &flags, int item);
    static std::uint32_t snapFlagWord(const ViewFlags &flags, int item);
    static void setFlagBits(ViewFlags &flags, int item, std::uint32_t mask, bool on);
    static void setLockFlagBits(ViewFlags &flags, int item, std::uint32_t mask, bool on);
    static void setSnapFlagBits(ViewFlags &flags, int item, std::uint32_t mask, bool on);
    static void setFlagWord(ViewFlags &flags, int item, std::uint32_t word);
    static void setLockFlagWord(ViewFlags &flags, int item, std::uint32_t word);
    static void setSnapFlagWord(ViewFlags &flags, int item, std::uint32_t word);
    static void resetFlagTable(ViewFlags &flags);
    static void zeroFlagTable(ViewFlags &flags);
    static QString viewItemTitle(int item);
    static QString viewItemKey(int item);
    static int viewItemIndex(const QString &key);
    static QString viewFlagsText(const ViewFlags &flags);
    static void parseViewFlagsText(ViewFlags &flags, const QString &text);
    static int parseViewFlagEntry(const QString &entry, std::uint32_t &word);
    // Both blocks into the application's settings store; false when it could not be written.
    static bool saveView();
    // Start-up: a stored true "show.tape_line" shows the stem thickness in both blocks;
    // the key is removed from the application's settings store either way.
    static void foldTapeLineIntoViewFlags();

    // The eleven snap switches as bits 0 to 10 ("snap.guidelines" to "snap.zones").
    static std::uint32_t snapMask();
    // Sets the eleven switches from a mask without storing or announcing; returns the mask
    // that was in force. SnapMaskGuard puts it back at the end of a scope.
    static std::uint32_t exchangeSnapMask(std::uint32_t mask);

    // Switched-off Shapecheck tests, by id.
    static QList<int> shapecheckTests();
    // Switches a test off (true) or on (false); a negative id changes nothing. With store,
    // the titles of the switched-off tests go to the application's settings store.
    static void setShapecheckTest(int id, bool off, bool store);

    // "variations.interpret_layer_name" from its parts: guessing on (bit 7), weight (bit 0)
    // and width (bit 1).
    static void setInterpretLayerNameParts(bool guess, bool weight, bool width);
    // Without store only the value of the running process changes.
    static void setInterpretLayerName(unsigned value, bool store);

    // The signing password lives in the keyring, never in a settings store: a change is
    // written there (an empty password removes the entry) and announced.
    static void setSigningPassword(const QString &password);

signals:
    // The key that changed, exactly as stored; empty when many keys changed at once.
    void preferenceChanged(QString key);

private:
    mvPreferences() = default;
};

// Puts the snap switches back as they were when it was made, however the scope is left.
class SnapMaskGuard {
public:
    explicit SnapMaskGuard(std::uint32_t mask) : previous_(mvPreferences::exchangeSnapMask(mask)) {}
    ~SnapMaskGuard() { mvPreferences::exchangeSnapMask(previous_); }
    SnapMaskGuard(const SnapMaskGuard &) = delete;
    SnapMaskGuard &operator=(const SnapMaskGuard &) = delete;

private:
    std::uint32_t previous_;
};

// The text with every blank (U+0020) removed; other white space stays.
QString removeBlanks(const QString &text);

// A colour as the settings store keeps it: "#" and eight lower-case hexadecimal digits,
// alpha, red, green and blue.
QString preferenceColourText(const QColor &colour);

// Writes one value into the application's settings store and makes sure it arrived; a
// failure is logged with the key and answered false.
bool writeApplicationSetting(const QString &key, const QVariant &value);
