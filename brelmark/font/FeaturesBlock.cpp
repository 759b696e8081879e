#include "brelmark/font/FeaturesBlock.h"

#include "brelmark/opentype/LayoutFea.h"

namespace bm {

FeaturesBlock::FeaturesBlock(Font *owner) : font_(owner) {}

FeaturesBlock::~FeaturesBlock() = default;

void FeaturesBlock::assign(const FeaturesBlock &other)
{
    if (this == &other)
        return;
    metricsClasses = other.metricsClasses;
    value = other.value;
    replaceLayoutFea(other.layoutFea_.get());
}

otl::LayoutFea &FeaturesBlock::layoutFea()
{
    if (!layoutFea_)
        layoutFea_ = std::make_unique<otl::LayoutFea>(font_, font_, style_, style_, std::string());
    return *layoutFea_;
}

void FeaturesBlock::replaceLayoutFea(const otl::LayoutFea *holder)
{
    if (holder == layoutFea_.get())
        return;
    if (!holder) {
        layoutFea_.reset();
        return;
    }
    auto copy = std::make_unique<otl::LayoutFea>(font_, font_, style_, style_, std::string());
    copy->assign(*holder);
    layoutFea_ = std::move(copy);
}

bool FeaturesBlock::hasFeature(const std::string &tag) const { return layoutFea_ && layoutFea_->hasFeature(tag); }

} // namespace bm
