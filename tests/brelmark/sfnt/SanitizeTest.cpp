#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/FontFile.h"

#include "SfntFileBytes.h"
#include "TestFonts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

bool sanitizerInstalled() { return std::system("command -v ots-sanitize > /dev/null 2>&1") == 0; }

// Every table the factory has a class for is parsed and written by that class; glyf and
// loca are copied from the original; tables without a class are left out.
std::string rebuiltFromOurTables(const std::string &original)
{
    std::stringstream input(original);
    ot::FontFile container(&input);
    container.readDirectory();
    std::vector<ot::Tag> ours;
    std::vector<ot::Tag> foreign;
    for (const auto &table : container.tables)
        (typeid(*table) == typeid(ot::Table) ? foreign : ours).push_back(table->tag);
    for (const ot::Tag tag : foreign)
        container.removeTable(tag);
    for (const ot::Tag tag : ours)
        EXPECT_NO_THROW(container.table(tag, true)) << bm::tagToString(tag);
    for (const char *copied : {"glyf", "loca"}) {
        ot::Tag tag = 0;
        bm::tagFromString(tag, copied);
        if (ot::Table *table = container.table(tag, false))
            table->state = ot::TableState::Listed;
    }
    std::stringstream output;
    container.setOutputStream(&output);
    container.outputStream->in = &output;
    container.write(true, true);
    return output.str();
}

TEST(Sanitizer, AcceptsAFontWrittenFromOurTables)
{
    if (!sanitizerInstalled())
        GTEST_SKIP() << "ots-sanitize is not installed";
    for (const char *name : {"DejaVuSans.ttf", "NotoSans-Regular.ttf"}) {
        const std::string path = bmtest::systemFont(name);
        if (path.empty()) {
            ADD_FAILURE() << name << " is not installed";
            continue;
        }
        const std::string rebuilt = rebuiltFromOurTables(sfnttest::fileBytes(path));
        const std::string file = testing::TempDir() + "rebuilt-" + name;
        std::ofstream(file, std::ios::binary) << rebuilt;
        const std::string command = "ots-sanitize '" + file + "' > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << name << " (" << file << ")";
        std::remove(file.c_str());
    }
}

} // namespace
