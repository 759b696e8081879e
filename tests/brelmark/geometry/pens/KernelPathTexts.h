#pragma once

#include "brelmark/geometry/kernel/Kernel.h"

#include "RecordingTransfer.h"

#include <string>
#include <vector>

namespace bmtest {

inline std::string kernelPointText(bm_point p) { return pointText(bm::Point(p.x, p.y)); }

inline std::vector<std::string> &kernelTexts(void *context) { return *static_cast<std::vector<std::string> *>(context); }

// The emission of a kernel path as short texts ("move 0 0", "line 1 0", "curve 1 2, 3 4, 5 6",
// "close"), newest contour first as the kernel walks them.
inline std::vector<std::string> kernelPathTexts(const bm_path *path)
{
    std::vector<std::string> texts;
    const bm_emitCallbacks callbacks{
        &texts,
        [](void *c, bm_point p) { kernelTexts(c).push_back("move " + kernelPointText(p)); },
        [](void *c, bm_point p) { kernelTexts(c).push_back("line " + kernelPointText(p)); },
        [](void *c, bm_point c1, bm_point c2, bm_point p) {
            kernelTexts(c).push_back("curve " + kernelPointText(c1) + ", " + kernelPointText(c2) + ", "
                                     + kernelPointText(p));
        },
        [](void *c) { kernelTexts(c).push_back("close"); },
        nullptr,
    };
    bm_path_forEach(path, callbacks);
    return texts;
}

} // namespace bmtest
