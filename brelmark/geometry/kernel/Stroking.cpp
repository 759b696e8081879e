#include "brelmark/geometry/kernel/KernelState.h"

// The stroker gives no outline yet: callers see "no result" and keep their shapes.
bm_path *bm_path_stroke(const bm_path *path, double, int, double, int)
{
    bm::kernel::pathUsable(path);
    return nullptr;
}

void bm_path_subdivideForOffset(bm_path *path) { bm::kernel::pathUsable(path); }
