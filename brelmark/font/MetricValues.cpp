#include "brelmark/font/MetricValues.h"

#include "brelmark/font/Style.h"

namespace bm {

namespace {

double *metricValueSlot(Metrics &metrics, std::int32_t id)
{
    switch (id) {
    case MetricValues::ascender: return &metrics.ascender;
    case MetricValues::descender: return &metrics.descender;
    case MetricValues::lineGap: return &metrics.lineGap;
    case MetricValues::safeTop: return &metrics.safeTop;
    case MetricValues::safeBottom: return &metrics.safeBottom;
    case MetricValues::capsHeight: return &metrics.capsHeight;
    case MetricValues::xHeight: return &metrics.xHeight;
    case MetricValues::width: return &metrics.width;
    case MetricValues::weight: return &metrics.weight;
    case MetricValues::italicAngle: return &metrics.italicAngle;
    case MetricValues::underlinePosition: return &metrics.underlinePosition;
    case MetricValues::underlineThickness: return &metrics.underlineThickness;
    default: return nullptr;
    }
}

} // namespace

void MetricValues::applyTo(Style &style) const
{
    Metrics &metrics = style.metrics;
    const double tension = metrics.curveTension;
    metrics.setDefaults(upm);
    metrics.curveTension = tension;
    for (const auto &entry : values)
        if (double *slot = metricValueSlot(metrics, entry.first))
            *slot = entry.second;
}

} // namespace bm
