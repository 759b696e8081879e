#include "model/geometry/Smoothing.h"

#include "brelmark/geometry/curves/Point.h"

#include <algorithm>
#include <deque>

namespace smoothingdetail {

template <typename Value>
void smoothInPlace(std::vector<Value> &values, int s, int e, int n)
{
    if (s < 0 || e >= static_cast<int>(values.size()) || s > e)
        return;
    const int span = e - s;
    const int width = std::min(n, span);
    if (width < 2)
        return;
    // A short range reads its end values again beyond both ends.
    const bool padded = span < n;
    const int first = padded ? s - span : s;
    const int limit = padded ? 2 * e - s : e;
    int windowStart = first;
    int read = first;
    Value sum{};
    std::deque<Value> window;
    do {
        const Value value = values[std::clamp(read, s, e)];
        window.push_back(value);
        sum += value;
        ++read;
        if (read - windowStart > width || read >= limit) {
            sum -= window.front();
            window.pop_front();
            ++windowStart;
        }
        if (window.empty())
            return;
        const int centre = bm::roundHalfAway((read + windowStart) / 2.0);
        if (centre >= s && centre <= e)
            values[centre] = sum / static_cast<double>(window.size());
    } while (windowStart < e);
}

} // namespace smoothingdetail

void smoothValuesInPlace(std::vector<double> &values, int s, int e, int n)
{
    smoothingdetail::smoothInPlace(values, s, e, n);
}

void smoothPointsInPlace(std::vector<QPointF> &points, int s, int e, int n)
{
    smoothingdetail::smoothInPlace(points, s, e, n);
}

std::vector<QPointF> smoothedPoints(const std::vector<QPointF> &points, int start, int end, int n)
{
    if (start < 0 || end > static_cast<int>(points.size()) || start >= end)
        return {};
    const QPointF *input = points.data() + start;
    const int count = end - start;
    const int half = std::min(count / 2, n) / 2;
    std::vector<QPointF> result;
    result.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int reach = std::min(i < half ? i + 1 : half, count - i);
        const int from = std::max(0, i - reach);
        const int to = i + reach < count ? i + reach : count - 1;
        if (to <= from) {
            result.push_back(input[i]);
            continue;
        }
        QPointF sum;
        for (int j = from; j < to; ++j)
            sum += input[j];
        result.push_back(sum / (to - from));
    }
    return result;
}
