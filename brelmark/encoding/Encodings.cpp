#include "brelmark/encoding/Encodings.h"

#include "brelmark/encoding/ListOrder.h"
#include "brelmark/files/FileChecks.h"
#include "brelmark/files/FileStreams.h"
#include "brelmark/files/FileWalk.h"

#include <algorithm>

namespace bm {

Encodings &Encodings::global()
{
    static Encodings instance;
    return instance;
}

bool Encodings::loadFile(const std::string &path)
{
    std::ifstream in;
    if (isDirectory(path) || !openFileStream(in, path))
        return false;
    Encoding encoding;
    if (!encoding.load(in) || findEncoding(encoding.name))
        return false;
    encodings.push_back(std::move(encoding));
    return true;
}

bool Encodings::loadFolder(const std::string &folder)
{
    return forEachFile(folder, nullptr, true, [this](const std::string &path, const std::string *) {
        return loadFile(path);
    }, false);
}

void Encodings::sort()
{
    std::stable_sort(encodings.begin(), encodings.end(), [](const Encoding &a, const Encoding &b) {
        return comesBeforeInList(a.group, a.name, b.group, b.name);
    });
    for (std::size_t i = 0; i < encodings.size(); ++i)
        encodings[i].index = static_cast<std::int32_t>(i);
}

const Encoding *Encodings::findEncoding(std::string_view name, int *position) const
{
    const int found = indexOf(name);
    if (position)
        *position = found;
    return found < 0 ? nullptr : &encodings[static_cast<std::size_t>(found)];
}

const std::string *Encodings::encodingAt(int position) const
{
    if (position < 0 || static_cast<std::size_t>(position) >= encodings.size())
        return nullptr;
    return &encodings[static_cast<std::size_t>(position)].name;
}

int Encodings::indexOf(std::string_view name) const
{
    for (std::size_t i = 0; i < encodings.size(); ++i) {
        if (encodings[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

std::string Encodings::nameForId(std::int32_t id) const
{
    for (const Encoding &encoding : encodings) {
        if (encoding.id == id)
            return encoding.name;
    }
    return {};
}

} // namespace bm
