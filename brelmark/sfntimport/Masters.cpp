#include "brelmark/sfntimport/ImportStages.h"

#include "brelmark/font/Font.h"
#include "brelmark/font/Style.h"
#include "brelmark/sfnt/FontFile.h"
#include "brelmark/sfnt/tables/variations/Mvar.h"
#include "brelmark/sfntimport/ValueConversions.h"

#include <optional>

namespace ot {

namespace {

struct MvarMetricField {
    const char *tag;
    double bm::Metrics::*field;
};

constexpr MvarMetricField kMvarMetricFields[] = {
    {"hasc", &bm::Metrics::ascender},           {"hdsc", &bm::Metrics::descender},
    {"hlgp", &bm::Metrics::lineGap},            {"hcla", &bm::Metrics::safeTop},
    {"hcld", &bm::Metrics::safeBottom},         {"xhgt", &bm::Metrics::xHeight},
    {"cpht", &bm::Metrics::capsHeight},         {"undo", &bm::Metrics::underlinePosition},
    {"unds", &bm::Metrics::underlineThickness},
};

struct MvarMetricKey {
    const char *tag;
    const char *key;
};

constexpr MvarMetricKey kMvarMetricKeys[] = {
    {"hcrs", "hhea_caret_slope_rise"}, {"hcrn", "hhea_caret_slope_run"}, {"hcof", "hhea_caret_offset"},
    {"sbxs", "subscript_x_size"},      {"sbys", "subscript_y_size"},     {"sbxo", "subscript_x_offset"},
    {"sbyo", "subscript_y_offset"},    {"spxs", "superscript_x_size"},   {"spys", "superscript_y_size"},
    {"spxo", "superscript_x_offset"},  {"spyo", "superscript_y_offset"}, {"strs", "strikeout_size"},
    {"stro", "strikeout_position"},
};

// Tags of neither table (gasp, vertical metrics) have nothing to change in a master.
void addMvarDelta(bm::Metrics &metrics, Tag tag, double delta)
{
    const std::string text = bm::tagToString(tag);
    for (const MvarMetricField &f : kMvarMetricFields)
        if (text == f.tag) {
            metrics.*f.field += delta;
            return;
        }
    for (const MvarMetricKey &k : kMvarMetricKeys)
        if (text == k.tag) {
            addToMetric(metrics.dict, k.key, delta);
            return;
        }
}

// Per master, its MVAR deltas; none for every master without an MVAR table.
std::vector<std::optional<tMvar::MetricDeltas>> mvarMasterDeltas(ImportContext &context)
{
    Tag tag = 0;
    bm::tagFromString(tag, "MVAR");
    auto *mvar = dynamic_cast<tMvar *>(context.file ? context.file->table(tag, true) : nullptr);
    if (!mvar)
        return std::vector<std::optional<tMvar::MetricDeltas>>(context.style->axes.masters.size());
    mvar->evaluateMasters(context.style->axes);
    return mvar->masterDeltas;
}

void takeMasterWord(const std::string &word, std::string &target)
{
    if (!word.empty())
        target = word;
}

bm::StyleNames importedMasterNames(const bm::StyleNames &names, const bm::Master &master)
{
    bm::StyleNames copy = names;
    takeMasterWord(master.weightWord, copy.weight);
    takeMasterWord(master.widthWord, copy.width);
    takeMasterWord(master.slopeWord, copy.slope);
    takeMasterWord(master.otherWords, copy.other);
    copy.tsn = !master.styleName.empty() ? master.styleName : master.name;
    copy.ffn.clear();
    copy.psn.clear();
    return copy;
}

bm::Metrics importedMasterMetrics(const bm::Metrics &metrics, const bm::Master &master,
                                  const std::optional<tMvar::MetricDeltas> &deltas)
{
    bm::Metrics copy = metrics;
    if (master.weightValue > 0)
        copy.weight = master.weightValue;
    if (master.widthValue > 0)
        copy.width = master.widthValue;
    if (deltas)
        for (const auto &[tag, delta] : *deltas)
            addMvarDelta(copy, tag, delta);
    return copy;
}

// A per-master list that does not match the masters is rebuilt from the font-wide value.
template <typename T>
bool resetPerMasterList(std::vector<T> &list, std::size_t masterCount)
{
    if (list.size() == masterCount)
        return false;
    list.clear();
    list.reserve(masterCount);
    return true;
}

} // namespace

void buildMasters(ImportContext &context)
{
    bm::Style &style = *context.style;
    bm::Font &font = *context.font;
    const std::vector<bm::Master> &masters = style.axes.masters;
    const std::size_t count = masters.size();
    if (count == 0 || !style.masterNames.empty() || !style.masterMetrics.empty() || !style.masterFlags.empty())
        return;
    // An unreadable MVAR ends the import before anything here has changed.
    const std::vector<std::optional<tMvar::MetricDeltas>> deltas = mvarMasterDeltas(context);
    style.masterNames.reserve(count);
    style.masterMetrics.reserve(count);
    style.masterFlags.reserve(count);
    const bool copyKerning = resetPerMasterList(font.masterKerning, count);
    const bool copyHinting = resetPerMasterList(font.masterHinting, count);
    for (std::size_t i = 0; i < count; ++i) {
        style.masterNames.push_back(importedMasterNames(style.names, masters[i]));
        style.masterMetrics.push_back(importedMasterMetrics(style.metrics, masters[i], deltas[i]));
        style.masterFlags.push_back(style.flags);
        if (copyKerning)
            font.masterKerning.push_back(font.kerning);
        if (copyHinting)
            font.masterHinting.push_back(font.hinting);
    }
}

} // namespace ot
