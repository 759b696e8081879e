// Feeds arbitrary bytes to the OpenType import, and exports whatever font it made: the
// export must cope with every font an import can produce.
#include "brelmark/font/Font.h"
#include "brelmark/font/Package.h"
#include "brelmark/font/Style.h"
#include "brelmark/glyphs/Ref.h"
#include "brelmark/options/Options.h"
#include "brelmark/sfntexport/Writer.h"
#include "brelmark/sfntimport/Parser.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Reports of refused tables would drown the fuzzer's own output.
    std::cerr.setstate(std::ios::badbit);
    bm::Ref<bm::Font> font = bm::makeRef<bm::Font>();
    bm::Ref<bm::Style> style = bm::makeRef<bm::Style>();
    bmPackage package(style.get(), font.get());
    std::istringstream input(std::string(reinterpret_cast<const char *>(data), size));
    ot::Parser parser(&package, &input, 0, 0);
    if (parser.parse(bm::Opt_OTImport())) {
        bm::Options options;
        options.writerOptions.Hinting = false;
        std::stringstream output(std::ios::in | std::ios::out | std::ios::binary);
        ot::Writer writer(package, &output);
        writer.write(options, true);
    }
    package.release();
    return 0;
}
