#include "model/geometry/RootSolvers.h"

#include "brelmark/geometry/kernel/Kernel.h"

#include <algorithm>
#include <cmath>

namespace rootsolversdetail {

// Both roots of c t^2 + b t + a = 0 (c != 0, D >= 0), each from the form that avoids
// cancellation; plus is the one with +sqrt(D).
void quadraticPair(double a, double b, double c, double discriminant, double &plus,
                   double &minus)
{
    const double root = std::sqrt(discriminant);
    if (b >= 0) {
        const double far = -b - root;
        minus = far / (2 * c);
        plus = far != 0 ? 2 * a / far : 0;
    } else {
        const double far = root - b;
        plus = far / (2 * c);
        minus = 2 * a / far;
    }
}

// The cubic solvers' fallback when the cubic term vanishes: b t^2 + c t + d = 0.
int lowerDegree(double b, double c, double d, double &r1, double &r2)
{
    if (b != 0) {
        const double discriminant = c * c - 4 * b * d;
        if (discriminant < 0)
            return 0;
        quadraticPair(d, c, b, discriminant, r1, r2);
        return 2;
    }
    if (c == 0)
        return 0;
    r1 = -d / c;
    return 1;
}

void writeAscending(double *roots, int count, double &r1, double &r2, double &r3)
{
    std::sort(roots, roots + count);
    double *out[] = {&r1, &r2, &r3};
    for (int i = 0; i < count; ++i)
        *out[i] = roots[i];
}

void presetNoRoot(double &r1, double &r2, double &r3) { r1 = r2 = r3 = kNoRoot; }

} // namespace rootsolversdetail

int solveQuadratic(double a, double b, double c, double &r1, double &r2)
{
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0)
        return 0;
    if (std::fabs(2 * c) > 1e-5) {
        rootsolversdetail::quadraticPair(a, b, c, discriminant, r1, r2);
        return 2;
    }
    if (std::fabs(b) <= 1e-12)
        return 0;
    r1 = r2 = -a / b;
    return 1;
}

int solveCubicTrig(double a, double b, double c, double d, double e, double &r1, double &r2,
                   double &r3)
{
    rootsolversdetail::presetNoRoot(r1, r2, r3);
    const double constant = d - e;
    if (a == 0)
        return rootsolversdetail::lowerDegree(b, c, constant, r1, r2);
    double roots[3];
    const int count = bm_solveCubic(a, b, c, constant, roots);
    rootsolversdetail::writeAscending(roots, count, r1, r2, r3);
    if (count == 3) {
        const double m = b * b * b / (27 * a * a * a) - b * c / (6 * a * a) + constant / (2 * a);
        if (m > 0) {
            std::swap(r2, r3); // smallest, largest, middle
        } else {
            r1 = roots[2];
            r2 = roots[0];
            r3 = roots[1];
        }
    }
    return count;
}

int solveCubic(double a, double b, double c, double d, double &r1, double &r2, double &r3)
{
    rootsolversdetail::presetNoRoot(r1, r2, r3);
    if (std::fabs(a) <= 1e-12)
        return rootsolversdetail::lowerDegree(b, c, d, r1, r2);
    double roots[3];
    const int count = bm_solveCubic(a, b, c, d, roots);
    rootsolversdetail::writeAscending(roots, count, r1, r2, r3);
    if (count == 3)
        std::swap(r2, r3);
    return count;
}
