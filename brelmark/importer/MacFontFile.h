#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

namespace mac {

class MacFontFile;

// Owns one Mac font file record, or nothing.
using MacFontFileHandle = std::unique_ptr<MacFontFile>;

// A font file as the Mac keeps it: a data fork, a resource fork and the Finder's file type
// and creator. Found as a .dfont (the data fork is a resource fork), a MacBinary file, or
// a plain file with its AppleDouble companion ("._" name) beside it.
class MacFontFile {
public:
    std::istream *stream = nullptr; // the data fork, when a reader opened one; not owned
    std::string type;               // four characters: "LWFN" for a PostScript font file
    std::string creator;
    std::string forkBytes;          // the resource fork
    std::uint64_t dataForkOffset = 0;
    std::uint64_t dataForkLength = 0;

    // The handle must hold a record.
    static std::string &resourceFork(MacFontFileHandle &handle) { return handle->forkBytes; }
    static std::string &fileType(MacFontFileHandle &handle) { return handle->type; }
    // The file is a Mac font container; the record is left as it was.
    bool detect(const std::string &path, const std::string &sidecarPath) const;
    // Reads the forks of the file (and of its AppleDouble companion, when given) into the
    // held record; false for an empty handle or a file that is no Mac font container.
    static bool open(MacFontFileHandle &handle, const std::string &path, const std::string &sidecarPath);
};

// A new empty record in the handle.
void createMacFontFile(MacFontFileHandle &handle);
// Frees the held record; an empty handle is left alone.
void deleteMacFontFile(MacFontFileHandle &handle);

// Whether the file (or its companion) is a Mac font container: a .dfont, a MacBinary file or
// a file whose AppleDouble companion holds a resource fork.
bool detectMacFontFile(const MacFontFile &record, const std::string &path, const std::string &sidecarPath);
// Reads the forks into the record; false when the file is no Mac font container.
bool openMacFontFile(MacFontFile &record, const std::string &path, const std::string &sidecarPath);

// Writes the data stream to the path in pieces of at most 2048 bytes. Only data forks can be
// written here: with a resource fork, or without a path or a readable stream, nothing is
// written and the answer is false. The file type and creator are not stored.
bool writeMacFile(const std::string &path, const std::string &fileType, const std::string &creator,
                  const std::string &resourceFork, std::istream *data);

} // namespace mac
