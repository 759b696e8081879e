#include "brelmark/sfnt/tables/cff/CharstringInterpreter.h"

#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/tables/cff/CffCodes.h"
#include "brelmark/sfnt/tables/cff/CffTokenReader.h"

#include <cmath>
#include <cstdlib>

namespace ot {

namespace {

struct CffOperand {
    std::int32_t i = 0;
    double r = 0;
};

CffOperand popCffOperand(CffOperandStack &stack)
{
    CffOperand v;
    stack.pop(v.i, v.r);
    return v;
}

void pushCffTruth(CffOperandStack &stack, bool value)
{
    stack.pushInt(value ? 1 : 0);
}

void rollCffOperands(CffOperandStack &stack)
{
    const std::int32_t j = stack.popInt();
    const std::int32_t n = stack.popInt();
    if (n < 0)
        throw Exception{kCffNegativeRoll};
    if (n > stack.size())
        throw Exception{kCffTooFewOperands};
    if (n == 0)
        return;
    const std::int32_t turns = std::abs(j) % n;
    for (std::int32_t k = 0; k < turns; ++k) {
        if (j > 0)
            stack.rotateUp(n);
        else
            stack.rotateDown(n);
    }
}

} // namespace

void CharStringInterpreter::arithmetic(int op)
{
    CffOperandStack &stack = reader_->stack;
    switch (op) {
    case 1003: { // and
        const CffOperand b = popCffOperand(stack);
        const CffOperand a = popCffOperand(stack);
        pushCffTruth(stack, a.r != 0 && b.r != 0);
        break;
    }
    case 1004: { // or
        const CffOperand b = popCffOperand(stack);
        const CffOperand a = popCffOperand(stack);
        pushCffTruth(stack, a.r != 0 || b.r != 0);
        break;
    }
    case 1005: pushCffTruth(stack, popCffOperand(stack).r == 0); break; // not
    case 1009: { // abs
        const CffOperand a = popCffOperand(stack);
        stack.push(std::abs(a.i), std::abs(a.r));
        break;
    }
    case 1010: case 1011: case 1024: { // add, sub, mul
        const CffOperand b = popCffOperand(stack);
        const CffOperand a = popCffOperand(stack);
        if (op == 1010)
            stack.pushReal(a.r + b.r);
        else if (op == 1011)
            stack.pushReal(a.r - b.r);
        else
            stack.pushReal(a.r * b.r);
        break;
    }
    case 1012: { // div
        const CffOperand b = popCffOperand(stack);
        const CffOperand a = popCffOperand(stack);
        if (b.r == 0 || b.i == 0)
            throw Exception{kCffDivideByZero};
        stack.push(a.i / b.i, a.r / b.r);
        break;
    }
    case 1014: { // neg
        const CffOperand a = popCffOperand(stack);
        stack.push(-a.i, -a.r);
        break;
    }
    case 1015: { // eq
        const CffOperand b = popCffOperand(stack);
        const CffOperand a = popCffOperand(stack);
        pushCffTruth(stack, a.r == b.r);
        break;
    }
    case 1018: popCffOperand(stack); break; // drop
    case 1020: { // put
        const std::int32_t i = stack.popInt();
        const CffOperand v = popCffOperand(stack);
        stack.put(i, v.i, v.r);
        break;
    }
    case 1021: stack.get(stack.popInt()); break; // get
    case 1022: { // ifelse
        const CffOperand v2 = popCffOperand(stack);
        const CffOperand v1 = popCffOperand(stack);
        const CffOperand s2 = popCffOperand(stack);
        const CffOperand s1 = popCffOperand(stack);
        stack.pushInt(v1.r <= v2.r ? s1.i : s2.i);
        break;
    }
    case 1023: stack.pushReal(std::rand() / 32767.0); break; // random
    case 1026: { // sqrt
        const CffOperand a = popCffOperand(stack);
        if (a.r < 0)
            throw Exception{kCffNegativeSqrt};
        stack.pushReal(std::sqrt(a.r));
        break;
    }
    case 1027: stack.index(0); break;       // dup
    case 1028: stack.exchange(); break;     // exch
    case 1029: stack.index(stack.popInt()); break; // index
    case 1030: rollCffOperands(stack); break;      // roll
    default: break;
    }
}

} // namespace ot
