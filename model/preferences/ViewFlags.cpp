#include "model/preferences/ViewFlags.h"

#include "model/preferences/Preferences.h"

namespace {

struct ViewItem {
    const char *title;
    std::uint32_t show, lock, snap;
};

const ViewItem viewItems[ViewFlags::itemCount] = {
    {"Glyph Guides", 1, 0, 1},
    {"Font Guides", 1, 0, 1},
    {"Element Guides", 1, 0, 1},
    {"Glyph Metrics", 7, 0, 0},
    {"Font Metrics", 1, 1, 1},
    {"Anchors", 1, 0, 0},
    {"Pins", 1, 0, 0},
    {"Anchor Cloud", 1, 0, 0},
    {"Kerning Class", 4, 0, 0},
    {"Hints", 0, 0, 1},
    {"Zones", 0, 0, 1},
    {"Grid", 0, 0, 1},
    {"Element Frame", 1, 0, 0},
    {"Element References", 0, 0, 0},
    {"Node Links", 1, 0, 0},
    {"Shape Links", 0, 0, 0},
    {"Global Mask", 1, 0, 1},
    {"Mask", 1, 0, 1},
    {"Curvature", 0, 0, 0},
    {"Shapecheck", 0, 0, 0},
    {"Curve Control", 1, 0, 0},
    {"Tunni Lines", 1, 0, 0},
    {"None", 0, 0, 0},
    {"Nodes", 1, 0, 0},
    {"Handles", 1, 0, 0},
    {"Measurement Line", 0, 0, 0},
    {"Metrics Table", 0, 0, 0},
    {"Rulers", 1, 0, 0},
    {"Preview", 0, 0, 0},
    {"Character Placeholders", 1, 0, 0},
    {"Hint Shadows", 0, 0, 0},
    {"Contour Direction", 1, 0, 0},
    {"Coordinates", 0, 0, 0},
    {"Master Relations", 0, 0, 0},
    {"Text Bar", 0, 0, 0},
    {"Counters", 0, 0, 0},
    {"Groups", 0, 0, 0},
    {"Glyphs Bar", 0, 0, 0},
    {"Selection Frame", 0, 0, 0},
    {"Stem Thickness", 1, 0, 0},
    {"Stickers", 1, 0, 0},
    {"Inactive Glyphs", 0, 0, 0},
};

const char *const sectionPrefixes[] = {"show", "lock", "snap"};

bool isViewItem(int item) { return item >= 0 && item < ViewFlags::itemCount; }

std::uint32_t *viewFlagWord(ViewFlags &flags, int section, int item)
{
    return isViewItem(item) ? &flags.words[section * ViewFlags::itemCount + item] : nullptr;
}

std::uint32_t viewFlagWord(const ViewFlags &flags, int section, int item)
{
    return isViewItem(item) ? flags.words[section * ViewFlags::itemCount + item] : 0;
}

void setViewFlagBits(ViewFlags &flags, int section, int item, std::uint32_t mask, bool on)
{
    if (std::uint32_t *word = viewFlagWord(flags, section, item))
        *word = on ? (*word | mask) : (*word & ~mask);
}

void setViewFlagWord(ViewFlags &flags, int section, int item, std::uint32_t value)
{
    if (std::uint32_t *word = viewFlagWord(flags, section, item))
        *word = value;
}

} // namespace

ViewFlags defaultViewFlags()
{
    ViewFlags flags;
    mvPreferences::resetFlagTable(flags);
    return flags;
}

namespace pref {

ViewFlags glyphViewFlags = defaultViewFlags();
ViewFlags doodlefieldViewFlags = defaultViewFlags();

} // namespace pref

bool mvPreferences::testFlagBit(const ViewFlags &flags, int item, std::uint32_t mask)
{
    return (viewFlagWord(flags, ViewFlags::showSection, item) & mask) != 0;
}

bool mvPreferences::testLockFlagBit(const ViewFlags &flags, int item, std::uint32_t mask)
{
    return (viewFlagWord(flags, ViewFlags::lockSection, item) & mask) != 0;
}

bool mvPreferences::testSnapFlagBit(const ViewFlags &flags, int item, std::uint32_t mask)
{
    return (viewFlagWord(flags, ViewFlags::snapSection, item) & mask) != 0;
}

std::uint32_t mvPreferences::flagWord(const ViewFlags &flags, int item)
{
    return viewFlagWord(flags, ViewFlags::showSection, item);
}

std::uint32_t mvPreferences::lockFlagWord(const ViewFlags &flags, int item)
{
    return viewFlagWord(flags, ViewFlags::lockSection, item);
}

std::uint32_t mvPreferences::snapFlagWord(const ViewFlags &flags, int item)
{
    return viewFlagWord(flags, ViewFlags::snapSection, item);
}

void mvPreferences::setFlagBits(ViewFlags &flags, int item, std::uint32_t mask, bool on)
{
    setViewFlagBits(flags, ViewFlags::showSection, item, mask, on);
}

void mvPreferences::setLockFlagBits(ViewFlags &flags, int item, std::uint32_t mask, bool on)
{
    setViewFlagBits(flags, ViewFlags::lockSection, item, mask, on);
}

void mvPreferences::setSnapFlagBits(ViewFlags &flags, int item, std::uint32_t mask, bool on)
{
    setViewFlagBits(flags, ViewFlags::snapSection, item, mask, on);
}

void mvPreferences::setFlagWord(ViewFlags &flags, int item, std::uint32_t word)
{
    setViewFlagWord(flags, ViewFlags::showSection, item, word);
}

void mvPreferences::setLockFlagWord(ViewFlags &flags, int item, std::uint32_t word)
{
    setViewFlagWord(flags, ViewFlags::lockSection, item, word);
}

void mvPreferences::setSnapFlagWord(ViewFlags &flags, int item, std::uint32_t word)
{
    setViewFlagWord(flags, ViewFlags::snapSection, item, word);
}

void mvPreferences::zeroFlagTable(ViewFlags &flags) { flags.words.fill(0); }

void mvPreferences::resetFlagTable(ViewFlags &flags)
{
    zeroFlagTable(flags);
    for (int item = 0; item < ViewFlags::itemCount; ++item) {
        setFlagBits(flags, item, viewItems[item].show, true);
        setLockFlagBits(flags, item, viewItems[item].lock, true);
        setSnapFlagBits(flags, item, viewItems[item].snap, true);
    }
}

QString mvPreferences::viewItemTitle(int item)
{
    return isViewItem(item) ? QString::fromLatin1(viewItems[item].title) : QString();
}

QString mvPreferences::viewItemKey(int item) { return removeBlanks(viewItemTitle(item)); }

int mvPreferences::viewItemIndex(const QString &key)
{
    for (int item = 0; item < ViewFlags::itemCount; ++item)
        if (viewItemKey(item) == key)
            return item;
    return -1;
}

QString mvPreferences::viewFlagsText(const ViewFlags &flags)
{
    QString text;
    for (int item = 0; item < ViewFlags::itemCount; ++item) {
        for (int section = 0; section < 3; ++section) {
            const std::uint32_t word = viewFlagWord(flags, section, item);
            if (word != 0)
                text += QStringLiteral("%1%2=%3;")
                            .arg(QLatin1String(sectionPrefixes[section]), viewItemKey(item), QString::number(word, 16));
        }
    }
    return text;
}

int mvPreferences::parseViewFlagEntry(const QString &entry, std::uint32_t &word)
{
    const int prefixLength = 4; // "show", "lock" or "snap"
    const int equals = entry.indexOf(QLatin1Char('='));
    if (equals < prefixLength)
        return -1;
    const int item = viewItemIndex(entry.mid(prefixLength, equals - prefixLength));
    if (item < 0)
        return -1;
    bool ok = false;
    const std::uint32_t value = entry.mid(equals + 1).toUInt(&ok, 16); // locale-free
    if (!ok)
        return -1;
    word = value;
    return item;
}

void mvPreferences::parseViewFlagsText(ViewFlags &flags, const QString &text)
{
    zeroFlagTable(flags);
    if (text.isEmpty()) {
        resetFlagTable(flags);
        return;
    }
    for (const QString &entry : text.split(QLatin1Char(';'))) {
        for (int section = 0; section < 3; ++section) {
            if (!entry.startsWith(QLatin1String(sectionPrefixes[section])))
                continue;
            std::uint32_t word = 0;
            const int item = parseViewFlagEntry(entry, word);
            if (item >= 0)
                setViewFlagWord(flags, section, item, word);
            break;
        }
    }
}
