#include "brelmark/geometry/kernel/KernelState.h"

namespace {

// An operand ready to be joined: resolved by its own fill rule unless it already is. Null for an
// empty operand (or on an error, which the sticky code tells apart).
bm::PathPtr booleanOperand(const bm_path *path, int mode, bool reversed)
{
    if (!path || !path->contours)
        return nullptr;
    bm::PathPtr operand(path->resolved ? bm_path_clone(path) : bm_path_resolve(path, mode));
    if (operand && reversed)
        bm_path_reverse(operand.get());
    return operand;
}

bm_path *booleanCombine(const bm_path *a, const bm_path *b, int rule, int mode, bool reverseFirst)
{
    if (bmk::hasError() || (a && !bm_path_check(a)) || (b && !bm_path_check(b)))
        return nullptr;
    bm::PathPtr first = booleanOperand(a, mode, reverseFirst);
    bm::PathPtr second = booleanOperand(b, mode, false);
    if (bmk::hasError())
        return nullptr;
    bm::PathPtr joined(bm_path_join(first.get(), second.get()));
    if (!joined)
        return nullptr;
    return bm_path_resolve(joined.get(), rule, mode);
}

} // namespace

bm_path *bm_path_combineResolve(const bm_path *a, const bm_path *b, int rule, int mode)
{
    return booleanCombine(a, b, rule, mode, false);
}

bm_path *bm_path_intersection(const bm_path *a, const bm_path *b, int mode)
{
    return booleanCombine(a, b, bm_ruleTwice, mode, false);
}

bm_path *bm_path_union(const bm_path *a, const bm_path *b, int mode)
{
    return booleanCombine(a, b, bm_rulePositive, mode, false);
}

bm_path *bm_path_exclusive(const bm_path *a, const bm_path *b, int mode)
{
    return booleanCombine(a, b, bm_ruleOnce, mode, false);
}

bm_path *bm_path_subtract(const bm_path *a, const bm_path *b, int mode)
{
    return booleanCombine(a, b, bm_ruleOnce, mode, true);
}
