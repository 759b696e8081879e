#pragma once

#include "model/storage/BlockReaderJSON.h"
#include "model/storage/BlockReaderQJSON.h"
#include "model/storage/BlockReaderXQC.h"
#include "model/storage/BlockTags.h"
#include "model/storage/BlockWriterJSON.h"
#include "model/storage/BlockWriterXQC.h"
#include "model/storage/StorageInfo.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QTextStream>

#include <functional>
#include <memory>

namespace contourform {

inline void ensureFormEnvironment()
{
    static int argc = 1;
    static char name[] = "model_contours_tests";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QGuiApplication(argc, argv);
    registerBlockTags();
}

// The bytes of the writes inside one outer block, in the compact binary form; the
// context keeps what the writer recorded (the identities of a snapshot).
inline QByteArray xqcBlockIn(StorageInfo &context, const std::function<void(BlockWriter &)> &write)
{
    QByteArray bytes;
    {
        BlockWriterXQC writer(&bytes, &context);
        writer.beginBlock(tagContour);
        write(writer);
        writer.endBlock();
    }
    return bytes;
}

inline QByteArray xqcBlock(const std::function<void(BlockWriter &)> &write,
                           StorageInfo context = StorageInfo(StorageInfo::formatBinary))
{
    return xqcBlockIn(context, write);
}

// The JSON text of the writes inside the outermost object.
inline QByteArray jsonBlock(const std::function<void(BlockWriter &)> &write, bool pretty = false)
{
    StorageInfo context(StorageInfo::formatJSON);
    QString text;
    QTextStream stream(&text);
    {
        BlockWriterJSON writer(&stream, {}, &context, nullptr, pretty);
        writer.beginBlock(noBlockTag);
        write(writer);
        writer.endBlock();
        writer.flush();
    }
    stream.flush();
    return text.toUtf8();
}

enum class Encoding { xqc, jsonTokens, jsonDocument };

// Opens the outer block of the bytes with a reader of the encoding and hands it over.
inline void readOuterBlock(Encoding encoding, const QByteArray &bytes, StorageInfo &context,
                           const std::function<void(BlockReader &)> &read)
{
    QByteArray held = bytes;
    QBuffer buffer(&held);
    std::unique_ptr<BlockReader> reader;
    if (encoding == Encoding::xqc) {
        reader.reset(new BlockReaderXQC(held, &context));
        int tag = 0;
        if (!reader->nextTag(tag))
            return;
    } else if (encoding == Encoding::jsonTokens) {
        buffer.open(QIODevice::ReadOnly);
        reader.reset(new BlockReaderJSON(&buffer, &context));
    } else {
        reader.reset(new BlockReaderQJSON(held, &context));
    }
    if (!reader->beginBlock())
        return;
    read(*reader);
    reader->endBlock();
}

} // namespace contourform
