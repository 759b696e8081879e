#include "brelmark/opentype/TagNames.h"

#include "brelmark/files/FileStreams.h"
#include "brelmark/opentype/TagNamesData.h"

#include <exception>
#include <fstream>
#include <istream>

namespace otl {

namespace {

constexpr std::size_t kTagNameFieldLimit = 255;

// One comma-terminated field: the text between its first two double quotes. A field
// without a quote leaves value as it was. False once the stream ends inside a field that
// held no quote (or the stream failed): reading on would repeat the old value forever.
bool readTagNameField(std::istream &in, std::string &value)
{
    std::string raw;
    int c = 0;
    while (raw.size() < kTagNameFieldLimit && (c = in.get()) != std::char_traits<char>::eof() && c != ',')
        raw.push_back(static_cast<char>(c));
    const std::size_t open = raw.find('"');
    if (open == std::string::npos)
        return !in.fail();
    const std::size_t close = raw.find('"', open + 1);
    value = raw.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    return true;
}

std::int32_t tagKindOfKeyword(const std::string &keyword)
{
    if (keyword == "SCRIPT")
        return tagKindScript;
    if (keyword == "LANGUAGE")
        return tagKindLanguage;
    if (keyword == "FEATURE")
        return tagKindFeature;
    return 0;
}

void mergeTagName(ot::Tag tag, std::int32_t kind, const std::string &name)
{
    const std::int32_t index = TagNames::indexOf(tag, kind);
    if (index >= 0)
        TagNames::entries()[index].name = name;
    else
        TagNames::entries().push_back({tag, kind, name});
}

void readTagNameRecords(std::istream &in)
{
    std::string keyword;
    std::string name;
    std::string tagText;
    for (;;) {
        if (!readTagNameField(in, keyword))
            return;
        const std::int32_t kind = tagKindOfKeyword(keyword);
        const std::string *last = &keyword;
        if (kind != 0) {
            if (!readTagNameField(in, name) || !readTagNameField(in, tagText))
                return;
            ot::Tag tag = 0;
            bm::tagFromStdString(tag, tagText);
            mergeTagName(tag, kind, name);
            last = &tagText;
        }
        if (last->empty() || *last == "END")
            return;
    }
}

} // namespace

std::vector<TagName> &TagNames::entries()
{
    static std::vector<TagName> table;
    return table;
}

void TagNames::loadBuiltIn()
{
    std::vector<TagName> &table = entries();
    table.reserve(table.size() + kBuiltInTagNameCount);
    for (std::size_t i = 0; i < kBuiltInTagNameCount; ++i) {
        TagName entry;
        bm::tagFromString(entry.tag, kBuiltInTagNames[i].tag);
        entry.kind = kBuiltInTagNames[i].kind;
        entry.name = kBuiltInTagNames[i].name;
        table.push_back(std::move(entry));
    }
}

void TagNames::prepare(const std::string &tagNamesPath)
{
    static bool builtInLoaded = false;
    if (!builtInLoaded) {
        loadBuiltIn();
        builtInLoaded = true;
    }
    if (tagNamesPath.empty())
        return;
    std::ifstream in;
    if (bm::openFileStream(in, tagNamesPath, std::ios::binary))
        read(in);
}

void TagNames::read(std::istream &in)
{
    try {
        readTagNameRecords(in);
    } catch (const std::exception &) {
        // What was merged before the failure stays.
    }
}

bool TagNames::find(ot::Tag tag, std::int32_t kind, std::string &name)
{
    const std::int32_t index = indexOf(tag, kind);
    if (index < 0)
        return false;
    name = entries()[index].name;
    return true;
}

std::int32_t TagNames::indexOf(ot::Tag tag, std::int32_t kind)
{
    const std::vector<TagName> &table = entries();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].tag == tag && table[i].kind == kind)
            return static_cast<std::int32_t>(i);
    return -1;
}

} // namespace otl
