#pragma once

#include "brelmark/records/MetricsClass.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace otl {
class LayoutFea;
}

namespace bm {

class Font;
class Style;

// A font's metrics classes and its feature-code holder, which is made on first request for
// the font and the style its package attached.
class FeaturesBlock {
public:
    std::vector<MetricsClass> metricsClasses;
    std::int32_t value = 0; // carried

    explicit FeaturesBlock(Font *owner);
    // A copied font makes its own block and assigns this one to it.
    FeaturesBlock(const FeaturesBlock &) = delete;
    FeaturesBlock &operator=(const FeaturesBlock &) = delete;
    ~FeaturesBlock();

    // Copies the classes and value; the holder becomes a copy of other's, made for this
    // block's font and style, or none when other has none.
    void assign(const FeaturesBlock &other);

    otl::LayoutFea &layoutFea();
    otl::LayoutFea *layoutFeaIfAny() const { return layoutFea_.get(); }
    // A copy of holder takes the place of the current one; none deletes it.
    void replaceLayoutFea(const otl::LayoutFea *holder);
    // false without a holder.
    bool hasFeature(const std::string &tag) const;

    Font *font() const { return font_; }
    void setFont(Font *owner) { font_ = owner; }
    Style *style() const { return style_; }
    void setStyle(Style *attached) { style_ = attached; }

private:
    std::unique_ptr<otl::LayoutFea> layoutFea_;
    Font *font_;
    Style *style_ = nullptr;
};

} // namespace bm
