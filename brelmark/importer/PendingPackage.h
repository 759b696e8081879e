#pragma once

#include "brelmark/font/Font.h"
#include "brelmark/font/Package.h"
#include "brelmark/font/Style.h"
#include "brelmark/glyphs/Ref.h"

namespace bm {

// A new font and style paired for a reader to fill. Unless kept, the package's references
// are dropped when it goes out of scope, also when the reader throws.
class PendingPackage {
public:
    PendingPackage() : package(Ref<Style>::adopt(new Style).get(), Ref<Font>::adopt(new Font).get()) {}
    ~PendingPackage()
    {
        if (!kept_)
            package.release();
    }
    PendingPackage(const PendingPackage &) = delete;
    PendingPackage &operator=(const PendingPackage &) = delete;

    // The package's references now belong to the caller.
    bmPackage keep()
    {
        kept_ = true;
        return package;
    }

    bmPackage package;

private:
    bool kept_ = false;
};

} // namespace bm
