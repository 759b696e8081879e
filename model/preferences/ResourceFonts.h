#pragma once

#include <QFont>
#include <QString>

// A font that the application registers from its resource folder at start-up.
struct ResourceFontSlot {
    int id = -1; // the platform font database's id; below 0 when nothing was registered
    QString family;
    QFont font;
};

namespace pref {

// The placeholder font of characters and missing glyphs; while no file is registered it
// follows "font.template".
extern ResourceFontSlot templateFontSlot;

} // namespace pref
