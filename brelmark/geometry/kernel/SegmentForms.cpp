#include "brelmark/geometry/kernel/KernelPoints.h"

#include <algorithm>
#include <cmath>

namespace {

void segmentCasteljau(double t, const bm_segment &s, bm_segment *left, bm_segment *right)
{
    const bm_point ab = bmk::lerp(s.p0, s.c1, t);
    const bm_point bc = bmk::lerp(s.c1, s.c2, t);
    const bm_point cd = bmk::lerp(s.c2, s.p3, t);
    const bm_point abc = bmk::lerp(ab, bc, t);
    const bm_point bcd = bmk::lerp(bc, cd, t);
    const bm_point m = bmk::lerp(abc, bcd, t);
    const bm_segment l{s.p0, ab, abc, m};
    const bm_segment r{m, bcd, cd, s.p3};
    if (left)
        *left = l;
    if (right)
        *right = r;
}

bool segmentInComputationForm(const bm_segment &s) { return bmk::equal4(s.c1, s.p0) && bmk::equal4(s.c2, s.p3); }

} // namespace

void bm_segment_split(double t, const bm_segment &s, bm_segment *left, bm_segment *right)
{
    if (!segmentInComputationForm(s)) {
        segmentCasteljau(t, s, left, right);
        return;
    }
    const bm_point m = bmk::lerp(s.p0, s.p3, t);
    const bm_segment l{s.p0, s.p0, m, m};
    const bm_segment r{m, m, s.p3, s.p3};
    if (left)
        *left = l;
    if (right)
        *right = r;
}

bool bm_segment_splitAt(double t, const bm_segment &s, bm_segment *left, bm_segment *right)
{
    segmentCasteljau(t, s, left, right);
    if (!segmentInComputationForm(s))
        return false;
    if (left) {
        left->c1 = left->p0;
        left->c2 = left->p3;
    }
    if (right) {
        right->c1 = right->p0;
        right->c2 = right->p3;
    }
    return true;
}

void bm_segment_coefficients(const bm_segment &s, bm_cubicForm *x, bm_cubicForm *y)
{
    const auto form = [](double p0, double c1, double c2, double p3) {
        bm_cubicForm f;
        f.a0 = p0;
        f.a1 = 3 * (c1 - p0);
        f.a2 = 3 * (c2 - c1) - f.a1;
        f.a3 = p3 - f.a2 - f.a1 - p0;
        return f;
    };
    if (x)
        *x = form(s.p0.x, s.c1.x, s.c2.x, s.p3.x);
    if (y)
        *y = form(s.p0.y, s.c1.y, s.c2.y, s.p3.y);
}

void bm_poly_derivative(const bm_cubicForm &form, bm_quadForm *derivative)
{
    derivative->d2 = 3 * form.a3;
    derivative->d1 = 2 * form.a2;
    derivative->d0 = form.a1;
}

void bm_segment_normalizeLine(bm_segment *s)
{
    if (bmk::equal4(s->c1, s->c2) && (bmk::equal4(s->c1, s->p0) || bmk::equal4(s->c1, s->p3))) {
        s->c1 = s->p0;
        s->c2 = s->p3;
    }
}

void bm_segment_simplify(bm_segment *s)
{
    if (bmk::equal4(s->c1, s->c2)) {
        if (bmk::equal4(s->c2, s->p3))
            return;
        if (bmk::equal4(s->c1, s->p0)) {
            s->c1 = s->c2 = s->p3;
            return;
        }
    }
    if (bmk::equal4(s->c1, s->p0) && bmk::equal4(s->c2, s->p3)) {
        s->c1 = s->p3;
        return;
    }
    if (bmk::equal4(s->c2, s->p0) && bmk::equal4(s->c1, s->p3)) {
        s->c2 = s->p3;
        return;
    }
    if (bmk::equal4(s->p0, s->p3))
        return;
    const bm_point chord = bmk::sub(s->p3, s->p0);
    const double limit = bm_kernelEpsilon * bm_hypot(chord.x, chord.y);
    const auto nearChord = [&](bm_point c) {
        return std::fabs(bmk::crossOf(chord, bmk::sub(c, s->p0))) <= limit;
    };
    if (nearChord(s->c1) && nearChord(s->c2))
        s->c1 = s->c2 = s->p3;
}

double bm_hypot(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

double bm_quickLength(bm_point a, bm_point b)
{
    const double dx = std::fabs(b.x - a.x), dy = std::fabs(b.y - a.y);
    return std::max(dx, dy) + std::min(dx, dy) / 2;
}

double bm_segment_lengthEstimate(const bm_segment &s)
{
    return (bm_quickLength(s.p0, s.c1) + bm_quickLength(s.c1, s.c2) + bm_quickLength(s.c2, s.p3) +
            bm_quickLength(s.p3, s.p0)) /
           2;
}
