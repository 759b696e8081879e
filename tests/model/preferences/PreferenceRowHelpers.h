#pragma once

#include "model/preferences/PreferenceKeys.h"

#include <set>
#include <string>

// Rows whose default is made when the defaults are restored (paths, files, the application's
// font), or that restoring leaves alone.
inline const std::set<std::string> &rowsWithoutFixedDefault()
{
    static const std::set<std::string> keys = {
        "editor.groups_content", "font.caption",     "font.template",   "font.nam_file_name",        "kerning.pairs_list",
        "general.data_path",     "quickSaveFolder", "geteral.beta",    "export.destination_folder",
    };
    return keys;
}

inline bool holdsDefault(const PreferenceRow &row)
{
    return std::visit(
        [&row](auto *variable) {
            using Kind = std::remove_pointer_t<decltype(variable)>;
            return *variable == std::get<Kind>(row.defaultValue);
        },
        row.variable);
}

// Moves a variable off its default, differently for every kind.
inline void disturb(bool &value) { value = !value; }
inline void disturb(int &value) { value += 3; }
inline void disturb(unsigned &value) { value ^= 0x40u; }
inline void disturb(double &value) { value += 2.5; }
inline void disturb(QString &value) { value += QStringLiteral("-changed"); }
inline void disturb(QStringList &value) { value = QStringList{QStringLiteral("one"), QStringLiteral("two")}; }
inline void disturb(QColor &value) { value = QColor(1, 2, 3, 4); }
inline void disturb(QPointF &value) { value += QPointF(7, -7); }
inline void disturb(QFont &value) { value.setPointSize(value.pointSize() + 3); }

inline void disturbRow(const PreferenceRow &row)
{
    std::visit([](auto *variable) { disturb(*variable); }, row.variable);
}
