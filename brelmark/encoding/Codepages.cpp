#include "brelmark/encoding/Codepages.h"

#include "brelmark/encoding/ListOrder.h"
#include "brelmark/files/FileChecks.h"
#include "brelmark/files/FileStreams.h"
#include "brelmark/files/FileWalk.h"
#include "brelmark/files/Paths.h"
#include "brelmark/text/Strings.h"

#include <algorithm>

namespace bm {

namespace {

std::string_view codepageSortGroup(const Codepage &codepage)
{
    if (codepage.group.empty() && codepage.name.compare(0, 3, "IBM") == 0)
        return "IBM";
    return codepage.group;
}

} // namespace

Codepages &Codepages::global()
{
    static Codepages instance;
    return instance;
}

bool Codepages::loadFile(const std::string &path)
{
    if (!equalsNoCase(PathParts(path).extension, ".cpg") || isDirectory(path))
        return false;
    std::ifstream in;
    if (!openFileStream(in, path))
        return false;
    Codepage codepage;
    if (!codepage.load(in) || find(codepage.name))
        return false;
    codepages.push_back(std::move(codepage));
    return true;
}

bool Codepages::loadFolder(const std::string &folder)
{
    return forEachFile(folder, nullptr, true, [this](const std::string &path, const std::string *) {
        return loadFile(path);
    }, false);
}

void Codepages::sort()
{
    std::stable_sort(codepages.begin(), codepages.end(), [](const Codepage &a, const Codepage &b) {
        return comesBeforeInList(codepageSortGroup(a), a.name, codepageSortGroup(b), b.name);
    });
    for (std::size_t i = 0; i < codepages.size(); ++i)
        codepages[i].index = static_cast<std::int32_t>(i);
}

const std::string *Codepages::codepageAt(int position) const
{
    if (position < 0 || static_cast<std::size_t>(position) >= codepages.size())
        return nullptr;
    return &codepages[static_cast<std::size_t>(position)].name;
}

const Codepage *Codepages::find(std::string_view name, int *position) const
{
    for (std::size_t i = 0; i < codepages.size(); ++i) {
        if (codepages[i].name == name) {
            if (position)
                *position = static_cast<int>(i);
            return &codepages[i];
        }
    }
    if (position)
        *position = -1;
    return nullptr;
}

} // namespace bm
