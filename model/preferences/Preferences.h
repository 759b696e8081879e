#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointF>
#include <QString>

// The application's preferences: one process-wide variable per dotted key, each with a
// built-in default. Features read the variables directly; this object only announces
// changes. Every setter writes its key through to the application's settings store at
// once. Everything here runs on the GUI thread.
class mvPreferences : public QObject {
    Q_OBJECT

public:
    // The one object, made by the first call; it lives until the process ends.
    static mvPreferences *instance();

    // The standard setter: when the value differs from the variable by the kind's test,
    // writes the key to the settings store, assigns the variable and announces the key.
    static void setPreference(const char *key, bool &variable, bool value);
    static void setPreference(const char *key, int &variable, int value);
    static void setPreference(const char *key, unsigned &variable, unsigned value);
    static void setPreference(const char *key, double &variable, double value);
    static void setPreference(const char *key, QColor &variable, const QColor &value);
    static void setPreference(const char *key, QString &variable, const QString &value);
    static void setPreference(const char *key, QPointF &variable, const QPointF &value);
    static void setPreference(const char *key, QFont &variable, const QFont &value);

    // Text blocks are always centred, whatever "horiz_text_block_align" holds.
    static bool textBlockAlignmentCenter() { return true; }

signals:
    // The key that changed, exactly as stored; empty when many keys changed at once.
    void preferenceChanged(QString key);

private:
    mvPreferences() = default;
};

// The text with every blank (U+0020) removed; other white space stays.
QString removeBlanks(const QString &text);

// A colour as the settings store keeps it: "#" and eight lower-case hexadecimal digits,
// alpha, red, green and blue.
QString preferenceColourText(const QColor &colour);
