#include "brelmark/geometry/kernel/Kernel.h"

#include <algorithm>
#include <cmath>

double bm_cbrt(double x)
{
    if (x == 0)
        return 0;
    const double m = std::fabs(x);
    if (m == 1)
        return x;
    double b = std::fabs(m - 1) <= 1e-6 ? (m - 1) / 3 + 1 : std::exp(std::log(m) / 3);
    b = (2 * b + m / (b * b)) / 3;
    return x < 0 ? -b : b;
}

int bm_solveQuadratic(double a, double b, double c, double out[3])
{
    out[0] = out[1] = 0;
    const double beta = -b / 2;
    const double delta = beta * beta - a * c;
    if (delta < 0) {
        out[0] = beta / a;
        out[1] = std::sqrt(-delta) / a;
        return 0;
    }
    const double root = std::sqrt(delta);
    const double q = beta < 0 ? beta - root : beta + root;
    int count = 0;
    const auto keep = [&](double r) {
        if (std::fabs(r) < 5e99)
            out[count++] = r;
    };
    if (a != 0)
        keep(q / a);
    if (q != 0)
        keep(c / q);
    return count;
}

int bm_solveCubic(double a, double b, double c, double d, double out[3])
{
    const double big = std::fabs(a) * 1e100;
    if (a == 0 || std::fabs(b) > big || std::fabs(c) > big || std::fabs(d) > big) {
        out[2] = 0;
        return bm_solveQuadratic(b, c, d, out);
    }
    if (d == 0) {
        out[0] = 0;
        double rest[3];
        const int count = bm_solveQuadratic(a, b, c, rest);
        out[1] = rest[0];
        out[2] = rest[1];
        return count + 1;
    }
    const double f = b / (3 * a);
    const double p = (c / a - (b / a) * f) / 3;
    const double q = (d / a - (c / a) * f) / 2 + f * f * f;
    const double disc = p * p * p + q * q;
    const double s3 = std::sqrt(3.0);
    if (disc < 0) {
        const double h = std::sqrt(-p);
        const double r = std::clamp(q / (h * p), -1.0, 1.0);
        const double theta = std::atan2(std::sqrt(1 - r * r), r) / 3;
        const double cs = std::cos(theta), sn = std::sin(theta);
        out[0] = 2 * h * cs - f;
        out[1] = 2 * h * (-0.5 * cs - s3 / 2 * sn) - f;
        out[2] = 2 * h * (-0.5 * cs + s3 / 2 * sn) - f;
        return 3;
    }
    // A discriminant within the rounding noise of its terms belongs to a double root; so
    // does a pair whose imaginary part is negligible.
    const double qNoise = 1e-15 * (std::fabs(d / a) + std::fabs(c / a * f) + 2 * std::fabs(f * f * f));
    const double pNoise = 1e-15 * (std::fabs(c / a) + std::fabs(b / a * f));
    if (disc > 2 * std::fabs(q) * qNoise + 3 * p * p * pNoise) {
        const double root = std::sqrt(disc);
        const double u = bm_cbrt(root - q), w = bm_cbrt(-q - root);
        out[0] = u + w - f;
        out[1] = -(u + w) / 2 - f;
        if (std::fabs(u - w) < 1e-9 * std::max(1.0, std::fabs(u))) {
            out[2] = out[1];
            return 3;
        }
        out[2] = (u - w) * s3 / 2;
        return 1;
    }
    const double h = bm_cbrt(-q);
    out[0] = 2 * h - f;
    out[1] = out[2] = -h - f;
    return 3;
}
