#pragma once

#include "TestFonts.h"
#include "brelmark/font/Font.h"
#include "brelmark/font/Package.h"
#include "brelmark/font/Style.h"
#include "brelmark/glyphs/Ref.h"
#include "brelmark/options/ImportOptions.h"
#include "brelmark/sfntimport/Parser.h"

#include <sstream>
#include <string>

namespace benchimport {

// The bytes of DejaVu Sans, read once; empty when it is not installed.
inline const std::string &dejaVuBytes()
{
    static const std::string bytes = bmtest::fileBytes(bmtest::dejaVuSans());
    return bytes;
}

// A font and style imported from memory; the package lets go of its references when this
// goes, the two references here keep the records alive until then.
struct ImportedFont {
    bm::Ref<bm::Font> font = bm::makeRef<bm::Font>();
    bm::Ref<bm::Style> style = bm::makeRef<bm::Style>();
    bmPackage package{style.get(), font.get()};
    bool imported = false;

    ImportedFont(const std::string &bytes, const bm::Opt_OTImport &options)
    {
        std::istringstream input(bytes);
        ot::Parser parser(&package, &input, 0, 0);
        imported = parser.parse(options);
    }
    ImportedFont(const ImportedFont &) = delete;
    ImportedFont &operator=(const ImportedFont &) = delete;
    ~ImportedFont() { package.release(); }
};

} // namespace benchimport
