#pragma once

// Real roots of quadratic and cubic equations. Outputs are written only for the roots
// answered; the cubic solvers first set all three to kNoRoot.

constexpr double kNoRoot = -16777215.0;

// c t^2 + b t + a = 0, constant first. With D = b^2 - 4ac: no root when D < 0; when
// |2c| > 1e-5 two roots, r1 = (sqrt(D) - b) / 2c and r2 = (-b - sqrt(D)) / 2c (also for
// D = 0); otherwise the equation counts as linear: r1 = r2 = -a / b, or no root when
// |b| <= 1e-12.
int solveQuadratic(double a, double b, double c, double &r1, double &r2);

// a t^3 + b t^2 + c t + d = e. Three real roots come in the order of the trigonometric
// formula: smallest, largest, middle when the depressed cubic's half constant
// m = b^3/27a^3 - bc/6a^2 + (d - e)/2a is positive, else largest, smallest, middle. With
// a = 0 the quadratic b t^2 + c t + (d - e) is solved, r1 taking the root with +sqrt.
int solveCubicTrig(double a, double b, double c, double d, double e, double &r1, double &r2,
                   double &r3);

// a x^3 + b x^2 + c x + d = 0; |a| <= 1e-12 solves the quadratic as above. Three real roots
// come smallest, largest, middle (a double root twice); one real root goes to r1.
int solveCubic(double a, double b, double c, double d, double &r1, double &r2, double &r3);
