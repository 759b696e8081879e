#pragma once

#include "model/storage/BlockTags.h"
#include "model/storage/BlockWriterXQC.h"
#include "model/storage/StorageInfo.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

#include <functional>
#include <string>

namespace storagetest {

// Images and fonts need a GUI application; tag lookups need the vocabulary.
inline void ensureStorageEnvironment()
{
    static int argc = 1;
    static char name[] = "model_storage_tests";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QGuiApplication(argc, argv);
    registerBlockTags();
}

// What the compact binary writer produces for the writes, with a context of the kind.
inline QByteArray xqcBytes(const std::function<void(BlockWriter &)> &write,
                           unsigned kind = StorageInfo::formatBinary)
{
    StorageInfo context(kind);
    QByteArray bytes;
    {
        BlockWriterXQC writer(&bytes, &context);
        write(writer);
    }
    return bytes;
}

inline std::string hex(const QByteArray &bytes)
{
    return bytes.toHex(' ').toStdString();
}

} // namespace storagetest
