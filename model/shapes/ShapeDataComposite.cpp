#include "model/shapes/ShapeDataImpl.h"

#include "model/shapes/builders/ShapeBuilderImpl.h"

namespace shape_composite_detail {

// The builder feature of composites whose members are the content.
constexpr quint32 kCompositeContentFeature = 0x40;

} // namespace shape_composite_detail

bool ShapeDataImpl::isCompositeContent() const
{
    const ShapeBuilderImpl *impl = builder.builderImpl();
    return isComposite() && impl && impl->hasFeature(shape_composite_detail::kCompositeContentFeature);
}
