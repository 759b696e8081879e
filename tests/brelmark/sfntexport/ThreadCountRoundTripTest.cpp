#include "TestFonts.h"
#include "WriterTestFont.h"
#include "brelmark/font/Font.h"
#include "brelmark/font/Package.h"
#include "brelmark/font/Style.h"
#include "brelmark/importer/FontImporter.h"
#include "brelmark/options/Options.h"
#include "brelmark/parallel/WorkerPool.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

struct ThreadCase {
    const char *font;
    bool postScriptOutlines;
    bool hinted = false; // the font's own hints and instructions written back
};

void PrintTo(const ThreadCase &c, std::ostream *out)
{
    *out << c.font << (c.postScriptOutlines ? " as CFF" : "") << (c.hinted ? ", hinted" : "");
}

// One import and export of a whole font file with the given number of worker threads.
std::string roundTripBytes(const std::string &path, const ThreadCase &c, std::size_t threads)
{
    bm::setWorkerThreadCount(threads);
    bm::Options options;
    options.otimport.storeTables = true;
    bm::FontImporter importer(path);
    EXPECT_TRUE(importer.importInto(&options, 1));
    if (importer.packages().empty())
        return {};
    bm::Options exportOptions = writertest::plainExportOptions();
    exportOptions.writerOptions.postScriptOutlines = c.postScriptOutlines;
    exportOptions.writerOptions.Hinting = c.hinted;
    std::stringstream out(std::ios::in | std::ios::out | std::ios::binary);
    ot::Writer writer(importer.packages().front(), &out);
    EXPECT_TRUE(writer.write(exportOptions, true));
    return out.str();
}

class ThreadCountRoundTrip : public ::testing::TestWithParam<ThreadCase> {
protected:
    void TearDown() override { bm::setWorkerThreadCount(0); }
};

TEST_P(ThreadCountRoundTrip, WritesTheSameBytesWithAnyNumberOfThreadsAndOnEveryRun)
{
    const std::string path = bmtest::systemFont(GetParam().font);
    if (path.empty())
        GTEST_SKIP() << GetParam().font << " is not installed";
    const std::string single = roundTripBytes(path, GetParam(), 1);
    ASSERT_FALSE(single.empty());
    for (const std::size_t threads : {2u, 8u, 8u})
        EXPECT_TRUE(roundTripBytes(path, GetParam(), threads) == single) << threads << " threads";
}

INSTANTIATE_TEST_SUITE_P(Fonts, ThreadCountRoundTrip,
                         ::testing::Values(ThreadCase{"DejaVuSans.ttf", false}, ThreadCase{"NotoSans-Regular.ttf", false},
                                           ThreadCase{"Cantarell-Regular.otf", true},
                                           ThreadCase{"NotoSans-Regular.ttf", true},
                                           ThreadCase{"DejaVuSans.ttf", false, true},
                                           ThreadCase{"Cantarell-Regular.otf", true, true}));

} // namespace
