// Feeds arbitrary bytes to the sfnt container: directory checks, every table's reader
// through the container, and a write back of what was read.
#include "brelmark/opentype/LayoutAssertException.h"
#include "brelmark/sfnt/ByteInput.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <vector>

namespace {

void exerciseContainer(const std::uint8_t *data, std::size_t size)
{
    ot::ByteInput input(data, size);
    ot::FontFile container(&input);
    container.validate();
    container.readDirectory();
    std::vector<ot::Tag> tags;
    for (const auto &table : container.tables)
        tags.push_back(table->tag);
    for (const ot::Tag tag : tags) {
        try {
            container.table(tag, true);
        } catch (const ot::Exception &) {
        }
    }
    std::stringstream output;
    container.setOutputStream(&output);
    container.outputStream->in = &output;
    container.write(false, false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Reports of refused tables would drown the fuzzer's own output.
    std::cerr.setstate(std::ios::badbit);
    try {
        exerciseContainer(data, size);
    } catch (const ot::Exception &) {
    } catch (const otl::LayoutAssertException &) {
    }
    return 0;
}
