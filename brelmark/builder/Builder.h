#pragma once

#include "brelmark/geometry/curves/Matrix.h"
#include "brelmark/geometry/pens/Transfer.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/Ref.h"
#include "brelmark/records/Brush.h"
#include "brelmark/records/Color.h"
#include "brelmark/records/Layer.h"
#include "brelmark/records/Shape.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bm {

class Font;
class Style;

// Turns a transfer stream back into records: contours into the current shape, shapes into
// the current layer, glyphs into the current font, style values into a style handed in.
// Each level keeps one current record; an operation without the record it needs does
// nothing. Geometry filters end their chains in a builder to collect their output.
class Builder : public Transfer {
public:
    // While skipDegenerate is set: lines shorter than this (squared) and curves whose
    // quick length is below kShortCurveLength are dropped.
    static constexpr double kShortLineSquared = 0.01;
    static constexpr double kShortCurveLength = 0.1;

    // The font and the style are held by reference: the builder releases only its own
    // reference, so a record its user handed in outlives the builder.
    Ref<Font> currentFont;
    Ref<Style> currentStyle; // never created here; handed in through setStyle
    Ref<Glyph> currentGlyph;
    std::unique_ptr<Layer> currentLayer;
    std::unique_ptr<Shape> currentShape;
    std::unique_ptr<Contour> currentContour;
    std::unique_ptr<Brush> currentBrush;
    std::unique_ptr<std::vector<WeightEntry>> weights; // last list of weightVector
    Matrix currentMatrix;
    Color currentColor;
    double currentOpacity = 1.0;
    // beginFont makes a new font and endFont drops it; cleared when a font is handed in.
    bool ownsFont = true;
    std::map<std::string, int> nameKeys;
    std::map<std::string, int> metricKeys;
    std::map<std::string, int> flagKeys;
    bool skipDegenerate = false;

    Builder();
    ~Builder() override;
    Builder(const Builder &) = delete;
    Builder &operator=(const Builder &) = delete;

    // Works on a font (style) its user keeps: takes a reference of its own and drops the
    // previous one. setFont clears ownsFont.
    void setFont(Font *font);
    void setStyle(Style *style);

    // Drawing values.
    void matrix(const Matrix &m) override;
    void picture(const Bitmap &bitmap) override;
    void color(const Color &c) override;
    void opacity(double value) override;
    void weightVector(int count, const WeightEntry *entries) override;
    bool beginBrush(int kind) override;
    void brushSize(const Point &size) override;

    // Contours.
    bool beginContour(int open, int nodeCount) override;
    void moveTo(const Point &p, int smooth) override;
    void lineTo(const Point &p, int smooth) override;
    void offCurve(const Point &p, int smooth) override;
    void curveTo(const Point &c1, const Point &c2, const Point &p, int smooth) override;
    void nodeName(const std::string &name) override;
    void endContour(bool closedByCurve) override;

    // Shapes and layers.
    bool beginShape(const std::string &name, int contourCount, bool hasPicture) override;
    void pen(const Brush &brush) override;
    void body(const Brush &brush) override;
    void endShape() override;
    bool beginLayer(double advanceWidth, double advanceHeight, const std::string &name, bool visible,
                    bool locked, int shapeCount) override;
    void endLayer() override;
    void guide(const Point &p0, const Point &p1, const std::string &name, const Color &color) override;
    void horizontalGuide(double y, const std::string &name, const Color &color) override;
    void verticalGuide(double x, const std::string &name, const Color &color) override;
    void hint(double position, double width, bool horizontal) override;
    void hintCommand(int code, int index) override;

    // Glyphs and fonts.
    bool beginGlyph(const std::string &name, int index) override;
    bool glyph(const Glyph &glyph) override;
    void glyphTag(const std::string &key, const std::string &value) override;
    void unicode(std::uint32_t codePoint) override;
    void component(const std::string &glyphName, const Matrix &m) override;
    void endGlyph() override;
    bool beginFont(const std::string &name, int glyphCount, int passThrough) override;
    bool font(const Font &font) override;
    bool endFont() override;

    // Style values; the keyed forms route the keys of the tables to the indexed forms.
    void translatedName(const std::string &key, const std::string &text, int code) override;
    void styleName(const std::string &key, const std::string &value) override;
    void styleNameAt(int index, const std::string &value) override;
    void styleMetric(const std::string &key, double value) override;
    void styleMetricAt(int index, double value) override;
    void styleFlag(const std::string &key, bool value) override;
    void styleFlagAt(int index, bool value) override;

    // Added operations. fontBuilt receives the finished font before an owned one is
    // dropped; a derived builder that keeps it copies it.
    virtual void fontBuilt(Font *font);
    virtual void reserved71();
    virtual void reserved72();
};

} // namespace bm
