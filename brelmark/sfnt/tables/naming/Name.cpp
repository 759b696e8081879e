#include "brelmark/sfnt/tables/naming/Name.h"

#include "brelmark/sfnt/BinaryStream.h"
#include "brelmark/sfnt/ByteInput.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/tables/naming/MacRomanText.h"
#include "brelmark/sfnt/tables/common/TableBytes.h"
#include "brelmark/sfnt/tables/naming/Utf16Text.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <utility>

namespace ot {

namespace {

constexpr std::int32_t kMacintoshPlatform = 1;
constexpr std::int32_t kLastKnownPlatform = 3;
constexpr std::uint16_t kWindowsEnglish = 1033;
constexpr std::uint16_t kFirstLangTagId = 0x8000;
constexpr std::size_t kNameStorageLimit = 0xFFFF; // offsets and lengths are 16-bit
constexpr std::int32_t kNameAny = -1;

bool nameFieldMatches(std::int32_t wanted, std::int32_t value) { return wanted < 0 || wanted == value; }

std::string decodeNameText(std::int32_t platform, const std::uint8_t *bytes, std::size_t count)
{
    if (platform == kMacintoshPlatform)
        return macRomanToUtf8(bytes, count);
    return utf16BigEndianToUtf8(bytes, count);
}

std::vector<std::uint8_t> encodeNameText(std::int32_t platform, const std::string &text)
{
    const std::vector<std::uint16_t> units = utf8ToUtf16(text);
    return platform == kMacintoshPlatform ? utf16ToMacRoman(units) : utf16ToBigEndian(units);
}

// The storage offset for bytes that must fit below the 16-bit limit, or false.
bool placeNameBytes(std::size_t &used, std::size_t count, std::uint16_t &offset)
{
    if (used + count > kNameStorageLimit)
        return false;
    offset = static_cast<std::uint16_t>(used);
    used += count;
    return true;
}

// One field of a lookup key: an ID, or any for "*".
std::int32_t nameKeyField(const std::string &field)
{
    const std::size_t start = field.find_first_not_of(" \t\n\v\f\r");
    if (start != std::string::npos && field[start] == '*')
        return kNameAny;
    return std::atoi(field.c_str());
}

} // namespace

NameRecord::NameRecord(std::int32_t platform, std::uint16_t encoding, std::uint16_t language, std::uint16_t name,
                       std::string value)
    : platformID(platform), encodingID(encoding), languageID(language), nameID(name), text(std::move(value))
{
}

NameRecord::NameRecord(const NameRecord &other)
    : platformID(other.platformID), encodingID(other.encodingID), languageID(other.languageID),
      nameID(other.nameID), text(other.text)
{
}

NameRecord &NameRecord::operator=(const NameRecord &other)
{
    platformID = other.platformID;
    encodingID = other.encodingID;
    languageID = other.languageID;
    nameID = other.nameID;
    text = other.text;
    return *this;
}

bool nameRecordLess(const NameRecord &a, const NameRecord &b)
{
    return std::tie(a.platformID, a.encodingID, a.languageID, a.nameID) <
           std::tie(b.platformID, b.encodingID, b.languageID, b.nameID);
}

tName::tName() { state = TableState::Created; }

void tName::read(const BinaryStream *stream)
{
    const std::vector<std::uint8_t> table = tableBytes(inputOf(stream), offset, length);
    ByteInput input(table);
    const BinaryStream s(&input);
    const std::uint16_t format = s.readUInt16();
    const std::uint16_t count = s.readUInt16();
    const std::uint16_t stringOffset = s.readUInt16();
    s.requireBytes(12u * count);
    records.clear();
    langTags.clear();
    for (std::uint16_t i = 0; i < count; ++i) {
        NameRecord record;
        const std::uint16_t platform = s.readUInt16();
        record.platformID = std::min<std::int32_t>(platform, kLastKnownPlatform + 1);
        record.encodingID = s.readUInt16();
        record.languageID = s.readUInt16();
        record.nameID = s.readUInt16();
        record.length = s.readUInt16();
        record.offset = s.readUInt16();
        records.push_back(std::move(record));
    }
    if (format == 1) {
        const std::uint16_t tagCount = s.readUInt16();
        s.requireBytes(4u * tagCount);
        for (std::uint16_t i = 0; i < tagCount; ++i) {
            LangTagRecord tag;
            tag.id = static_cast<std::uint16_t>(kFirstLangTagId + i);
            tag.length = s.readUInt16();
            tag.offset = s.readUInt16();
            langTags.push_back(std::move(tag));
        }
    }
    // The storage runs from stringOffset to the end of the table.
    const std::uint8_t *storage = table.data() + std::min<std::size_t>(stringOffset, table.size());
    const std::size_t storageSize = table.size() - static_cast<std::size_t>(storage - table.data());
    for (NameRecord &record : records) {
        if (std::size_t{record.offset} + record.length > storageSize)
            break;
        record.text = decodeNameText(record.platformID, storage + record.offset, record.length);
    }
    for (LangTagRecord &tag : langTags) {
        if (std::size_t{tag.offset} + tag.length > storageSize)
            continue;
        tag.bytes.assign(storage + tag.offset, storage + tag.offset + tag.length);
        tag.text = utf16BigEndianToUtf8(tag.bytes.data(), tag.bytes.size());
    }
    state = TableState::Loaded;
}

void tName::write(const BinaryStream *stream)
{
    const BinaryStream &s = outputOf(stream);
    std::stable_sort(records.begin(), records.end(), nameRecordLess);
    std::stable_sort(langTags.begin(), langTags.end(),
                     [](const LangTagRecord &a, const LangTagRecord &b) { return a.id < b.id; });
    std::size_t used = 0;
    for (NameRecord &record : records) {
        record.bytes = encodeNameText(record.platformID, record.text);
        if (!placeNameBytes(used, record.bytes.size(), record.offset)) {
            record.bytes.clear();
            record.offset = 0;
        }
        record.length = static_cast<std::uint16_t>(record.bytes.size());
    }
    std::vector<std::vector<std::uint8_t>> tagBytes;
    for (LangTagRecord &tag : langTags) {
        std::vector<std::uint8_t> bytes = tag.bytes.empty() ? utf16ToBigEndian(utf8ToUtf16(tag.text)) : tag.bytes;
        if (!placeNameBytes(used, bytes.size(), tag.offset)) {
            bytes.clear();
            tag.offset = 0;
        }
        tag.length = static_cast<std::uint16_t>(bytes.size());
        tagBytes.push_back(std::move(bytes));
    }
    const bool withTags = !langTags.empty();
    const auto count = static_cast<std::uint16_t>(records.size());
    s.writeUInt16(withTags ? 1 : 0);
    s.writeUInt16(count);
    s.writeUInt16(static_cast<std::uint16_t>(6 + 12 * count + (withTags ? 2 + 4 * langTags.size() : 0)));
    for (const NameRecord &record : records) {
        s.writeUInt16(static_cast<std::uint16_t>(record.platformID));
        s.writeUInt16(record.encodingID);
        s.writeUInt16(record.languageID);
        s.writeUInt16(record.nameID);
        s.writeUInt16(record.length);
        s.writeUInt16(record.offset);
    }
    if (withTags) {
        s.writeUInt16(static_cast<std::uint16_t>(langTags.size()));
        for (const LangTagRecord &tag : langTags) {
            s.writeUInt16(tag.length);
            s.writeUInt16(tag.offset);
        }
    }
    for (const NameRecord &record : records)
        for (const std::uint8_t byte : record.bytes)
            s.writeByte(byte);
    for (const std::vector<std::uint8_t> &bytes : tagBytes)
        for (const std::uint8_t byte : bytes)
            s.writeByte(byte);
    state = TableState::Written;
}

void tName::prepare() { state = TableState::Prepared; }

void tName::setNames(std::uint16_t nameID, const std::string &text, bool symbol, bool forMacintosh,
                     bool forWindows)
{
    if (forMacintosh)
        setName(nameID, kMacintoshPlatform, 0, 0, text);
    if (forWindows)
        setName(nameID, 3, symbol ? 0 : 1, kWindowsEnglish, text);
}

void tName::setName(std::uint16_t nameID, std::int32_t platform, std::int32_t encoding, std::int32_t language,
                    const std::string &text)
{
    if (text.empty())
        return;
    for (NameRecord &record : records) {
        if (nameFieldMatches(platform, record.platformID) && record.encodingID == encoding &&
            record.languageID == language && record.nameID == nameID) {
            record.text = text;
            return;
        }
    }
    records.emplace_back(platform, static_cast<std::uint16_t>(encoding), static_cast<std::uint16_t>(language),
                         nameID, text);
}

void tName::addRecord(const NameRecord &record) { records.push_back(record); }

NameRecord *tName::findRecord(std::int32_t platform, std::int32_t encoding, std::int32_t language,
                              std::int32_t nameID)
{
    for (NameRecord &record : records)
        if (nameFieldMatches(platform, record.platformID) && nameFieldMatches(encoding, record.encodingID) &&
            nameFieldMatches(language, record.languageID) && record.nameID == nameID)
            return &record;
    return nullptr;
}

std::string tName::lookupName(std::uint16_t nameID, bool macintoshFirst, bool tryWindows, bool tryMacintosh)
{
    struct Step {
        std::int32_t platform, encoding, language;
    };
    std::vector<Step> steps;
    steps.reserve(7);
    steps.push_back(macintoshFirst ? Step{1, 0, 0} : Step{3, 1, kWindowsEnglish});
    if (tryWindows)
        steps.insert(steps.end(), {{3, 1, kWindowsEnglish}, {3, 0, kWindowsEnglish}, {3, 1, kNameAny},
                                   {3, 0, kNameAny}});
    if (tryMacintosh)
        steps.insert(steps.end(), {{1, 0, kNameAny}, {1, kNameAny, kNameAny}});
    for (const Step &step : steps)
        if (const NameRecord *record = findRecord(step.platform, step.encoding, step.language, nameID))
            return record->text;
    return {};
}

std::string tName::nameByKey(const std::string &key)
{
    // nameID, platform and encoding each count only when a full stop follows; the
    // language is the rest of the key.
    std::int32_t fields[4] = {kNameAny, kNameAny, kNameAny, kNameAny};
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t stop = key.find('.', start);
        if (stop == std::string::npos) {
            if (i == 0)
                return {};
            break;
        }
        fields[i] = nameKeyField(key.substr(start, stop - start));
        start = stop + 1;
        if (i == 2)
            fields[3] = nameKeyField(key.substr(start));
    }
    if (fields[0] < 0) // "*" as name ID matches no record
        return {};
    const NameRecord *record = findRecord(fields[1], fields[2], fields[3], fields[0]);
    return record ? record->text : std::string();
}

std::string tName::nameByKeys(const std::string &keys)
{
    std::size_t start = 0;
    while (start <= keys.size()) {
        std::size_t stop = keys.find(',', start);
        if (stop == std::string::npos)
            stop = keys.size();
        const std::string text = nameByKey(keys.substr(start, stop - start));
        if (!text.empty())
            return text;
        start = stop + 1;
    }
    return {};
}

std::int32_t tName::nameIdOf(const std::string &text, bool customOnly) const
{
    for (const NameRecord &record : records)
        if ((!customOnly || record.nameID >= 256) && record.text == text)
            return record.nameID;
    return -1;
}

} // namespace ot
