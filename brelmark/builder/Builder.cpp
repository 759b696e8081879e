#include "brelmark/builder/Builder.h"

#include "brelmark/font/Font.h"
#include "brelmark/font/Style.h"

namespace bm {

Builder::Builder()
    : nameKeys{{"TFN", 0}, {"TSN", 1},         {"SGN", 2},        {"SLN", 3},
               {"FFN", 4}, {"PSN", 5},         {"OFN", 6},        {"MSN", 7},
               {"MRN", 8}, {"width_name", 9}, {"weight_name", 10}},
      metricKeys{{"upm", 0},         {"ascender", 1},    {"descender", 2},
                 {"line_gap", 3},    {"safe_top", 4},    {"safe_bottom", 5},
                 {"x_height", 6},    {"caps_height", 7}, {"italic_angle", 8},
                 {"weight", 9},      {"width", 10},      {"underline_position", 11},
                 {"underline_thickness", 12}},
      flagKeys{{"bold", 0}, {"italic", 1}, {"monospaced", 2}}
{
}

Builder::~Builder() = default;

void Builder::setFont(Font *font)
{
    currentFont = Ref<Font>(font);
    ownsFont = false;
}

void Builder::setStyle(Style *style) { currentStyle = Ref<Style>(style); }

void Builder::matrix(const Matrix &m) { currentMatrix = m; }

void Builder::picture(const Bitmap &bitmap)
{
    if (currentShape)
        currentShape->picture = bitmap;
}

void Builder::color(const Color &c)
{
    currentColor = c;
    if (currentBrush)
        currentBrush->solid = c;
}

void Builder::opacity(double value) { currentOpacity = value; }

void Builder::weightVector(int count, const WeightEntry *entries)
{
    weights = std::make_unique<std::vector<WeightEntry>>();
    if (entries && count > 0)
        weights->assign(entries, entries + count);
}

bool Builder::beginBrush(int kind)
{
    currentBrush = std::make_unique<Brush>();
    currentBrush->kind = kind;
    return true;
}

void Builder::brushSize(const Point &size)
{
    if (currentBrush)
        currentBrush->size = size;
}

void Builder::fontBuilt(Font *) {}

void Builder::reserved71() {}

void Builder::reserved72() {}

} // namespace bm
