#include "brelmark/geometry/pens/Filter.h"

namespace bm {

void Filter::matrix(const Matrix &m) { next.matrix(m); }
void Filter::picture(const Bitmap &bitmap) { next.picture(bitmap); }
void Filter::color(const Color &c) { next.color(c); }
void Filter::opacity(double value) { next.opacity(value); }
void Filter::weightVector(int count, const WeightEntry *entries) { next.weightVector(count, entries); }
bool Filter::beginBrush(int kind) { return next.beginBrush(kind); }
void Filter::brushSize(const Point &size) { next.brushSize(size); }
void Filter::endBrush() { next.endBrush(); }
// The node count is not passed on: a filter may change it.
bool Filter::beginContour(int open, int) { return next.beginContour(open, -1); }
void Filter::moveTo(const Point &p, int smooth) { next.moveTo(p, smooth); }
void Filter::lineTo(const Point &p, int smooth) { next.lineTo(p, smooth); }
void Filter::offCurve(const Point &p, int smooth) { next.offCurve(p, smooth); }
void Filter::curveTo(const Point &c1, const Point &c2, const Point &p, int smooth) { next.curveTo(c1, c2, p, smooth); }
void Filter::nodeName(const std::string &name) { next.nodeName(name); }
void Filter::closeContour() { next.closeContour(); }
void Filter::endContour(bool closedByCurve) { next.endContour(closedByCurve); }
bool Filter::beginShape(const std::string &name, int contourCount, bool hasPicture)
{
    return next.beginShape(name, contourCount, hasPicture);
}
void Filter::pen(const Brush &brush) { next.pen(brush); }
void Filter::body(const Brush &brush) { next.body(brush); }
void Filter::endShape() { next.endShape(); }
void Filter::reserved22() { next.reserved22(); }
void Filter::endLayer() { next.endLayer(); }
bool Filter::beginGlyph(const std::string &name, int index) { return next.beginGlyph(name, index); }
bool Filter::glyph(const Glyph &glyph) { return next.glyph(glyph); }
void Filter::reserved26() { next.reserved26(); }
void Filter::advance(const Point &advance) { next.advance(advance); }
void Filter::glyphTag(const std::string &key, const std::string &value) { next.glyphTag(key, value); }
void Filter::unicode(std::uint32_t codePoint) { next.unicode(codePoint); }
void Filter::guide(const Point &p0, const Point &p1, const std::string &name, const Color &color)
{
    next.guide(p0, p1, name, color);
}
void Filter::horizontalGuide(double y, const std::string &name, const Color &color)
{
    next.horizontalGuide(y, name, color);
}
void Filter::verticalGuide(double x, const std::string &name, const Color &color)
{
    next.verticalGuide(x, name, color);
}
void Filter::hint(double position, double width, bool horizontal) { next.hint(position, width, horizontal); }
void Filter::hintCommand(int code, int index) { next.hintCommand(code, index); }
void Filter::component(const std::string &glyphName, const Matrix &m) { next.component(glyphName, m); }
void Filter::reserved36() { next.reserved36(); }
void Filter::endGlyph() { next.endGlyph(); }
bool Filter::beginFont(const std::string &name, int glyphCount, int passThrough)
{
    return next.beginFont(name, glyphCount, passThrough);
}
bool Filter::font(const Font &font) { return next.font(font); }
bool Filter::beginStyle(const std::string &name, int passThroughA, int passThroughB)
{
    return next.beginStyle(name, passThroughA, passThroughB);
}
bool Filter::style(const Style &style) { return next.style(style); }
void Filter::translatedName(const std::string &key, const std::string &text, int code)
{
    next.translatedName(key, text, code);
}
void Filter::styleName(const std::string &key, const std::string &value) { next.styleName(key, value); }
void Filter::styleNameAt(int index, const std::string &value) { next.styleNameAt(index, value); }
void Filter::styleMetric(const std::string &key, double value) { next.styleMetric(key, value); }
void Filter::styleMetricAt(int index, double value) { next.styleMetricAt(index, value); }
void Filter::styleFlag(const std::string &key, bool value) { next.styleFlag(key, value); }
void Filter::styleFlagAt(int index, bool value) { next.styleFlagAt(index, value); }
void Filter::reserved49() { next.reserved49(); }
void Filter::reserved50() { next.reserved50(); }
void Filter::styleEntry(int code, const std::string &glyphName) { next.styleEntry(code, glyphName); }
bool Filter::endFont() { return next.endFont(); }
void Filter::endStyle() { next.endStyle(); }
void Filter::kerningPair(const std::string &left, const std::string &right, double value)
{
    next.kerningPair(left, right, value);
}
void Filter::reserved57() { next.reserved57(); }
void Filter::reserved58() { next.reserved58(); }
void Filter::reserved59() { next.reserved59(); }
void Filter::table(const std::string &tag, const std::string &data) { next.table(tag, data); }
void Filter::styleValues(const std::vector<std::uint8_t> &values) { next.styleValues(values); }
void Filter::reserved62() { next.reserved62(); }
void Filter::styleFlags(std::uint16_t embedding, bool first, bool second) { next.styleFlags(embedding, first, second); }
void Filter::reserved64() { next.reserved64(); }
void Filter::reserved65() { next.reserved65(); }
void Filter::reserved66() { next.reserved66(); }
void Filter::caret(const OtValue &value, const std::string &name) { next.caret(value, name); }
void Filter::anchor(const OtValue &x, const OtValue &y, const std::string &name, const Color &color)
{
    next.anchor(x, y, name, color);
}
void Filter::reserved69() { next.reserved69(); }

void ProcessFilter::moveTo(const Point &p, int smoothFlag)
{
    last = p;
    next.moveTo(p, smoothFlag);
}

void ProcessFilter::lineTo(const Point &p, int smoothFlag)
{
    last = p;
    next.lineTo(p, smoothFlag);
}

} // namespace bm
