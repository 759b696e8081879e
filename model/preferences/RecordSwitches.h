#pragma once

#include <QSettings>
#include <QString>

#include <cstddef>

// The boolean fields of a grouped record, each stored under a key of its own.
template <typename Record> struct RecordSwitch {
    const char *key;
    bool Record::*field;
};

// Each switch with the field's current value as fallback.
template <typename Record, std::size_t count>
void loadRecordSwitches(QSettings &settings, Record &record, const RecordSwitch<Record> (&switches)[count])
{
    for (const RecordSwitch<Record> &entry : switches)
        record.*entry.field = settings.value(QLatin1String(entry.key), record.*entry.field).toBool();
}

template <typename Record, std::size_t count>
void storeRecordSwitches(QSettings &settings, const Record &record, const RecordSwitch<Record> (&switches)[count])
{
    for (const RecordSwitch<Record> &entry : switches)
        settings.setValue(QLatin1String(entry.key), record.*entry.field);
}
