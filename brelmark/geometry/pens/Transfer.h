#pragma once

#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/geometry/curves/Point.h"
#include "brelmark/geometry/pens/StemProgram.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace bm {

struct Bitmap;
struct Brush;
struct Color;
struct OtValue;
class Font;
class Glyph;
class Style;
struct Stem;
struct Zone;

// One per-master weight entry of a font; receivers copy it without interpreting it.
using WeightEntry = std::pair<double, double>;

// The pen-like protocol through which records stream outlines and whole fonts.
// The order of the virtual operations is part of the interface: receivers that add
// operations add them after the last one. Begin operations answer whether the
// element's content (and its end call) follows; the base answers false.
class Transfer {
public:
    virtual ~Transfer();

    virtual void matrix(const Matrix &m);
    virtual void picture(const Bitmap &bitmap);
    virtual void color(const Color &c);
    virtual void opacity(double value);
    virtual void weightVector(int count, const WeightEntry *entries);
    virtual bool beginBrush(int kind);
    virtual void brushSize(const Point &size);
    virtual void endBrush();
    virtual bool beginContour(int open, int nodeCount);
    virtual void moveTo(const Point &p, int smooth);
    virtual void lineTo(const Point &p, int smooth);
    virtual void offCurve(const Point &p, int smooth);
    virtual void curveTo(const Point &c1, const Point &c2, const Point &p, int smooth);
    virtual void nodeName(const std::string &name);
    virtual void closeContour();
    virtual void endContour(bool closedByCurve);
    virtual bool beginShape(const std::string &name, int contourCount, bool hasPicture);
    virtual void pen(const Brush &brush);
    virtual void body(const Brush &brush);
    virtual void endShape();
    virtual bool beginLayer(double advanceWidth, double advanceHeight, const std::string &name,
                            bool visible, bool locked, int shapeCount);
    virtual void reserved22();
    virtual void endLayer();
    virtual bool beginGlyph(const std::string &name, int index);
    virtual bool glyph(const Glyph &glyph);
    virtual void reserved26();
    virtual void advance(const Point &advance);
    virtual void glyphTag(const std::string &key, const std::string &value);
    virtual void unicode(std::uint32_t codePoint);
    virtual void guide(const Point &p0, const Point &p1, const std::string &name, const Color &color);
    virtual void horizontalGuide(double y, const std::string &name, const Color &color);
    virtual void verticalGuide(double x, const std::string &name, const Color &color);
    virtual void hint(double position, double width, bool horizontal);
    virtual void hintCommand(int code, int index);
    virtual void component(const std::string &glyphName, const Matrix &m);
    virtual void reserved36();
    virtual void endGlyph();
    virtual bool beginFont(const std::string &name, int glyphCount, int passThrough);
    virtual bool font(const Font &font);
    virtual bool beginStyle(const std::string &name, int passThroughA, int passThroughB);
    virtual bool style(const Style &style);
    virtual void translatedName(const std::string &key, const std::string &text, int code);
    virtual void styleName(const std::string &key, const std::string &value);
    virtual void styleNameAt(int index, const std::string &value);
    virtual void styleMetric(const std::string &key, double value);
    virtual void styleMetricAt(int index, double value);
    virtual void styleFlag(const std::string &key, bool value);
    virtual void styleFlagAt(int index, bool value);
    virtual void reserved49();
    virtual void reserved50();
    virtual void styleEntry(int code, const std::string &glyphName);
    virtual bool endFont();
    virtual void endStyle();
    virtual void kerningPair(const std::string &left, const std::string &right, double value);
    virtual void stem(double width, bool horizontal, bool secondSet, const Stem &stem,
                      const StemProgram &program);
    virtual void zone(double position, double width, std::uint8_t type, bool secondSet, bool thirdSet,
                      const Zone &zone, const StemProgram &program);
    virtual void reserved57();
    virtual void reserved58();
    virtual void reserved59();
    virtual void table(const std::string &tag, const std::string &data);
    virtual void styleValues(const std::vector<std::uint8_t> &values);
    virtual void reserved62();
    virtual void styleFlags(std::uint16_t embedding, bool first, bool second);
    virtual void reserved64();
    virtual void reserved65();
    virtual void reserved66();
    virtual void caret(const OtValue &value, const std::string &name);
    virtual void anchor(const OtValue &x, const OtValue &y, const std::string &name, const Color &color);
    virtual void reserved69();
};

} // namespace bm
