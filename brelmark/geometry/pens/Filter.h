#pragma once

#include "brelmark/geometry/curves/Point.h"
#include "brelmark/geometry/pens/Transfer.h"

namespace bm {

// A transfer between a source and the transfer it feeds (`next`): every call is passed on
// unchanged, with its result, except that beginContour hides the node count. Subclasses
// change only the calls they are made for; filters chain.
class Filter : public Transfer {
public:
    Transfer &next; // not owned

    explicit Filter(Transfer &target) : next(target) {}

    void matrix(const Matrix &m) override;
    void picture(const Bitmap &bitmap) override;
    void color(const Color &c) override;
    void opacity(double value) override;
    void weightVector(int count, const WeightEntry *entries) override;
    bool beginBrush(int kind) override;
    void brushSize(const Point &size) override;
    void endBrush() override;
    bool beginContour(int open, int nodeCount) override;
    void moveTo(const Point &p, int smooth) override;
    void lineTo(const Point &p, int smooth) override;
    void offCurve(const Point &p, int smooth) override;
    void curveTo(const Point &c1, const Point &c2, const Point &p, int smooth) override;
    void nodeName(const std::string &name) override;
    void closeContour() override;
    void endContour(bool closedByCurve) override;
    bool beginShape(const std::string &name, int contourCount, bool hasPicture) override;
    void pen(const Brush &brush) override;
    void body(const Brush &brush) override;
    void endShape() override;
    void reserved22() override;
    void endLayer() override;
    bool beginGlyph(const std::string &name, int index) override;
    bool glyph(const Glyph &glyph) override;
    void reserved26() override;
    void advance(const Point &advance) override;
    void glyphTag(const std::string &key, const std::string &value) override;
    void unicode(std::uint32_t codePoint) override;
    void guide(const Point &p0, const Point &p1, const std::string &name, const Color &color) override;
    void horizontalGuide(double y, const std::string &name, const Color &color) override;
    void verticalGuide(double x, const std::string &name, const Color &color) override;
    void hint(double position, double width, bool horizontal) override;
    void hintCommand(int code, int index) override;
    void component(const std::string &glyphName, const Matrix &m) override;
    void reserved36() override;
    void endGlyph() override;
    bool beginFont(const std::string &name, int glyphCount, int passThrough) override;
    bool font(const Font &font) override;
    bool beginStyle(const std::string &name, int passThroughA, int passThroughB) override;
    bool style(const Style &style) override;
    void translatedName(const std::string &key, const std::string &text, int code) override;
    void styleName(const std::string &key, const std::string &value) override;
    void styleNameAt(int index, const std::string &value) override;
    void styleMetric(const std::string &key, double value) override;
    void styleMetricAt(int index, double value) override;
    void styleFlag(const std::string &key, bool value) override;
    void styleFlagAt(int index, bool value) override;
    void reserved49() override;
    void reserved50() override;
    void styleEntry(int code, const std::string &glyphName) override;
    bool endFont() override;
    void endStyle() override;
    void kerningPair(const std::string &left, const std::string &right, double value) override;
    void reserved57() override;
    void reserved58() override;
    void reserved59() override;
    void table(const std::string &tag, const std::string &data) override;
    void styleValues(const std::vector<std::uint8_t> &values) override;
    void reserved62() override;
    void styleFlags(std::uint16_t embedding, bool first, bool second) override;
    void reserved64() override;
    void reserved65() override;
    void reserved66() override;
    void caret(const OtValue &value, const std::string &name) override;
    void anchor(const OtValue &x, const OtValue &y, const std::string &name, const Color &color) override;
    void reserved69() override;
};

// A filter that tracks the current point and hands each cubic to its subclass; moveTo and
// lineTo pass on after noting their point.
class ProcessFilter : public Filter {
public:
    Point last;     // the current point
    int smooth = 0; // the smooth flag of the cubic being processed

    using Filter::Filter;

    void moveTo(const Point &p, int smoothFlag) override;
    void lineTo(const Point &p, int smoothFlag) override;
    void curveTo(const Point &c1, const Point &c2, const Point &p, int smoothFlag) override = 0;
};

} // namespace bm
