#include "brelmark/geometry/pens/Transfer.h"

// Every operation does nothing by default; begin operations and the whole-record
// offers answer false so that senders skip what a receiver does not handle.
namespace bm {

Transfer::~Transfer() = default;

void Transfer::matrix(const Matrix &) {}
void Transfer::picture(const Bitmap &) {}
void Transfer::color(const Color &) {}
void Transfer::opacity(double) {}
void Transfer::weightVector(int, const WeightEntry *) {}
bool Transfer::beginBrush(int) { return false; }
void Transfer::brushSize(const Point &) {}
void Transfer::endBrush() {}
bool Transfer::beginContour(int, int) { return false; }
void Transfer::moveTo(const Point &, int) {}
void Transfer::lineTo(const Point &, int) {}
void Transfer::offCurve(const Point &, int) {}
void Transfer::curveTo(const Point &, const Point &, const Point &, int) {}
void Transfer::nodeName(const std::string &) {}
void Transfer::closeContour() {}
void Transfer::endContour(bool) {}
bool Transfer::beginShape(const std::string &, int, bool) { return false; }
void Transfer::pen(const Brush &) {}
void Transfer::body(const Brush &) {}
void Transfer::endShape() {}
bool Transfer::beginLayer(double, double, const std::string &, bool, bool, int) { return false; }
void Transfer::reserved22() {}
void Transfer::endLayer() {}
bool Transfer::beginGlyph(const std::string &, int) { return false; }
bool Transfer::glyph(const Glyph &) { return false; }
void Transfer::reserved26() {}
void Transfer::advance(const Point &) {}
void Transfer::glyphTag(const std::string &, const std::string &) {}
void Transfer::unicode(std::uint32_t) {}
void Transfer::guide(const Point &, const Point &, const std::string &, const Color &) {}
void Transfer::horizontalGuide(double, const std::string &, const Color &) {}
void Transfer::verticalGuide(double, const std::string &, const Color &) {}
void Transfer::hint(double, double, bool) {}
void Transfer::hintCommand(int, int) {}
void Transfer::component(const std::string &, const Matrix &) {}
void Transfer::reserved36() {}
void Transfer::endGlyph() {}
bool Transfer::beginFont(const std::string &, int, int) { return false; }
bool Transfer::font(const Font &) { return false; }
bool Transfer::beginStyle(const std::string &, int, int) { return false; }
bool Transfer::style(const Style &) { return false; }
void Transfer::translatedName(const std::string &, const std::string &, int) {}
void Transfer::styleName(const std::string &, const std::string &) {}
void Transfer::styleNameAt(int, const std::string &) {}
void Transfer::styleMetric(const std::string &, double) {}
void Transfer::styleMetricAt(int, double) {}
void Transfer::styleFlag(const std::string &, bool) {}
void Transfer::styleFlagAt(int, bool) {}
void Transfer::reserved49() {}
void Transfer::reserved50() {}
void Transfer::styleEntry(int, const std::string &) {}
bool Transfer::endFont() { return true; }
void Transfer::endStyle() {}
void Transfer::kerningPair(const std::string &, const std::string &, double) {}
void Transfer::stem(double, bool, bool, const Stem &, const StemProgram &) {}
void Transfer::zone(double, double, std::uint8_t, bool, bool, const Zone &, const StemProgram &) {}
void Transfer::reserved57() {}
void Transfer::reserved58() {}
void Transfer::reserved59() {}
void Transfer::table(const std::string &, const std::string &) {}
void Transfer::styleValues(const std::vector<std::uint8_t> &) {}
void Transfer::reserved62() {}
void Transfer::styleFlags(std::uint16_t, bool, bool) {}
void Transfer::reserved64() {}
void Transfer::reserved65() {}
void Transfer::reserved66() {}
void Transfer::caret(const OtValue &, const std::string &) {}
void Transfer::anchor(const OtValue &, const OtValue &, const std::string &, const Color &) {}
void Transfer::reserved69() {}

} // namespace bm
