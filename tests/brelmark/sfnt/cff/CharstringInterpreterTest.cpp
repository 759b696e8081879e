#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/glyphs/Ref.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/tables/cff/CffCodes.h"
#include "brelmark/sfnt/tables/cff/CffIndex.h"
#include "brelmark/sfnt/tables/cff/CffTokenReader.h"
#include "brelmark/sfnt/tables/cff/CharstringEncoding.h"
#include "brelmark/sfnt/tables/cff/CharstringInterpreter.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Assembles "0 0 rmoveto 5 2 sub ..." into charstring bytes.
Bytes assemble(const std::string &program)
{
    static const std::map<std::string, int> kOps = {
        {"hstem", 1}, {"vstem", 3}, {"vmoveto", 4}, {"rlineto", 5}, {"hlineto", 6}, {"vlineto", 7},
        {"rrcurveto", 8}, {"closepath", 9}, {"callsubr", 10}, {"return", 11}, {"endchar", 14},
        {"vsindex", 15}, {"blend", 16}, {"hstemhm", 18}, {"hintmask", 19}, {"rmoveto", 21},
        {"hmoveto", 22}, {"hvcurveto", 31}, {"callgsubr", 29}, {"and", 1003}, {"not", 1005},
        {"abs", 1009}, {"add", 1010}, {"sub", 1011}, {"div", 1012}, {"neg", 1014}, {"eq", 1015},
        {"drop", 1018}, {"put", 1020}, {"get", 1021}, {"ifelse", 1022}, {"mul", 1024}, {"sqrt", 1026},
        {"dup", 1027}, {"exch", 1028}, {"index", 1029}, {"roll", 1030}, {"hflex", 1034}, {"flex1", 1037},
    };
    Bytes bytes;
    std::istringstream in(program);
    for (std::string word; in >> word;) {
        const auto op = kOps.find(word);
        if (op != kOps.end())
            ot::appendCffOperator(bytes, op->second);
        else if (word.rfind("0x", 0) == 0)
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(word, nullptr, 16)));
        else
            ot::appendCharStringNumber(bytes, std::stod(word));
    }
    return bytes;
}

struct Drawn {
    bm::Ref<bm::Glyph> glyph = bm::Ref<bm::Glyph>::adopt(new bm::Glyph("g"));
    std::vector<bm::Layer> masters;

    const bm::Layer &body() const { return *glyph->bmData()->findLayer("Body", true); }
};

std::string nodesOf(const bm::Layer &layer)
{
    std::ostringstream text;
    for (const bm::Shape &shape : layer.shapes)
        for (const bm::Contour &contour : shape.contours) {
            for (const bm::Node &node : contour.nodes)
                text << node.kind << ' ' << node.point.x << ' ' << node.point.y << ", ";
            text << "| ";
        }
    return text.str();
}

// Runs a charstring with local subroutines (and as many masters when above 0).
Drawn draw(const std::string &program, const std::vector<std::string> &subrs = {}, std::int32_t masters = 0,
           double nominal = 0)
{
    Drawn drawn;
    const Bytes bytes = assemble(program);
    ot::CffIndex local(0);
    for (const std::string &subr : subrs)
        local.appendBytes(assemble(subr));
    ot::CffIndex global(0);
    ot::CffTokenReader reader;
    reader.setData(bytes.data(), 0, bytes.size(), masters ? ot::kCff2Capacity : ot::kCffDictCapacity);
    reader.stack.setMasterCount(masters);
    ot::CharStringInterpreter interpreter(&reader, drawn.glyph.get(), &global, &local, masters > 0);
    interpreter.nominalWidth = nominal;
    EXPECT_TRUE(interpreter.run());
    drawn.masters = interpreter.takeMasterLayers();
    return drawn;
}

std::int32_t failure(const std::string &program, const std::vector<std::string> &subrs = {}, std::int32_t masters = 0)
{
    try {
        draw(program, subrs, masters);
    } catch (const ot::Exception &e) {
        return e.code;
    }
    return 0;
}

TEST(CharstringInterpreter, ArithmeticFeedsTheDrawing)
{
    struct Case {
        const char *program;
        const char *nodes;
    };
    const Case cases[] = {
        {"5 2 sub 0 rlineto", "0 0 0, 1 3 0, | "},
        {"6 3 div 0 rlineto", "0 0 0, 1 2 0, | "},
        {"1 2 exch rlineto", "0 0 0, 1 2 1, | "},
        {"7 8 9 1 index rlineto", "0 0 0, 1 7 8, 1 16 16, | "},   // 7 8 9 8
        {"1 2 3 3 ifelse 0 rlineto", "0 0 0, 1 1 0, | "},
        {"1 2 4 3 ifelse 0 rlineto", "0 0 0, 1 2 0, | "},
        {"1 2 3 4 4 1 roll rlineto", "0 0 0, 1 4 1, 1 6 4, | "},  // 4 1 2 3
        {"1 2 3 4 4 -1 roll rlineto", "0 0 0, 1 2 3, 1 6 4, | "}, // 2 3 4 1
        {"9 0 put 0 get dup rlineto", "0 0 0, 1 9 9, | "},
        {"-4 abs neg 16 sqrt mul 3 drop 0 rlineto", "0 0 0, 1 -16 0, | "},
        {"2 2 eq 1 and not 7 add 0 rlineto", "0 0 0, 1 7 0, | "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.nodes, nodesOf(draw(c.program).body())) << c.program;
}

TEST(CharstringInterpreter, CurvesAndClosing)
{
    struct Case {
        const char *program;
        const char *nodes;
    };
    const Case cases[] = {
        // handles (10, 0) and (30, 30), end (30, 70)
        {"10 20 30 40 hvcurveto", "0 0 0, 3 10 0, 3 30 30, 1 30 70, | "},
        // hflex: (10,0) (30,5) (60,5) then (80,5) (90,0) (100,0)
        {"10 20 5 30 20 10 10 hflex", "0 0 0, 3 10 0, 3 30 5, 1 60 5, 3 80 5, 3 90 0, 1 100 0, | "},
        // a line back to the start only repeats it; a lone moveto draws nothing
        {"100 hmoveto 50 0 rlineto 0 50 rlineto -50 -50 rlineto 10 10 rmoveto", "0 100 0, 1 150 0, 1 150 50, | "},
        // a line to where the pen stands draws nothing
        {"0 0 rlineto 5 0 rlineto", "0 0 0, 1 5 0, | "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.nodes, nodesOf(draw(c.program).body())) << c.program;
}

TEST(CharstringInterpreter, WidthIsTheOddOperandPlusNominal)
{
    EXPECT_EQ(550, draw("50 0 0 rmoveto", {}, 0, 500).glyph->advanceWidth());
    EXPECT_EQ(480, draw("-20 0 10 hstem", {}, 0, 500).glyph->advanceWidth());
    EXPECT_EQ(510, draw("10 endchar", {}, 0, 500).glyph->advanceWidth());
}

TEST(CharstringInterpreter, EndcharWithFourOperandsComposesAnAccent)
{
    const Drawn drawn = draw("100 200 65 194 endchar");
    ASSERT_EQ(2u, drawn.glyph->components.size());
    const bm::Component &base = drawn.glyph->components.front();
    const bm::Component &accent = drawn.glyph->components.back();
    EXPECT_EQ("65", base.name);
    EXPECT_EQ(0, base.matrix.dx);
    EXPECT_EQ("194", accent.name);
    EXPECT_EQ(100, accent.matrix.dx);
    EXPECT_EQ(200, accent.matrix.dy);
}

TEST(CharstringInterpreter, StemsAndHintReplacement)
{
    // hstems at 10 (width 20) and 40 + 20 + 5 = 65 (width 5); one vstem from the mask's operands
    const Drawn drawn = draw("10 20 10 5 hstemhm 30 8 hintmask 0xA0 0 0 rmoveto 5 0 rlineto hintmask 0x40");
    const bm::Layer &body = drawn.body();
    ASSERT_EQ(3u, body.hints.size());
    EXPECT_EQ(10, body.hints[0].v);
    EXPECT_EQ(20, body.hints[0].dv);
    EXPECT_EQ(40, body.hints[1].v);
    EXPECT_TRUE(body.hints[1].horizontal);
    EXPECT_EQ(30, body.hints[2].v);
    EXPECT_FALSE(body.hints[2].horizontal);
    std::ostringstream program;
    for (const bm::HintCommand &command : body.hintsProgram)
        program << command.code << ':' << command.index << ' ';
    // first mask (bits 0 and 2): no replacement yet; second one after two nodes: stem 1
    EXPECT_EQ("1:0 2:2 3:2 1:1 ", program.str());
}

TEST(CharstringInterpreter, SubroutinesAreBiasedAndBounded)
{
    // subr -107 is entry 0
    EXPECT_EQ("0 0 0, 1 4 0, | ", nodesOf(draw("-107 callsubr 0 rlineto", {"4 return"}).body()));
    EXPECT_EQ(ot::kCffBadSubroutine, failure("-106 callsubr", {"4 return"}));
    EXPECT_EQ(ot::kCffBadSubroutine, failure("0 callsubr"));
    EXPECT_EQ(ot::kCffBadSubroutine, failure("0 callgsubr"));
}

TEST(CharstringInterpreter, NestingStopsAtTheLimit)
{
    // Ten nested calls: entry k calls k + 1; the last one draws.
    std::vector<std::string> chain;
    for (int k = 0; k < 9; ++k)
        chain.push_back(std::to_string(k + 1 - 107) + " callsubr");
    chain.push_back("3 0 rlineto");
    EXPECT_EQ("0 0 0, 1 3 0, | ", nodesOf(draw("-107 callsubr", chain).body()));

    chain.back() = "-98 callsubr"; // one level more
    chain.push_back("3 0 rlineto");
    testing::internal::CaptureStdout();
    EXPECT_EQ(ot::kCffSubroutinesTooDeep, failure("-107 callsubr", chain));
    EXPECT_EQ("too deep\n", testing::internal::GetCapturedStdout());

    testing::internal::CaptureStdout();
    EXPECT_EQ(ot::kCffSubroutinesTooDeep, failure("-107 callsubr", {"-107 callsubr"})); // calls itself
    testing::internal::GetCapturedStdout();
}

// Each level calls the next 50 times, nine levels deep: run out, 50^9 operators.
TEST(CharstringInterpreter, CallsThatMultiplyStopAtTheOperatorLimit)
{
    std::vector<std::string> levels;
    for (int level = 0; level < 9; ++level) {
        std::string body;
        for (int call = 0; call < 50; ++call)
            body += std::to_string(level + 1 - 107) + " callsubr ";
        levels.push_back(body + "return");
    }
    levels.push_back("1 1 rlineto return");
    EXPECT_EQ(ot::kCffTooManyOperators, failure("0 0 rmoveto -107 callsubr", levels));
}

TEST(CharstringInterpreter, MalformedProgramsFailWithTheirCode)
{
    struct Case {
        const char *program;
        std::int32_t code;
    };
    const Case cases[] = {
        {"1 0 div", ot::kCffDivideByZero},
        {"-1 sqrt", ot::kCffNegativeSqrt},
        {"1 -1 1 roll", ot::kCffNegativeRoll},
        {"1 5 1 roll", ot::kCffTooFewOperands},
        {"1 60 put", ot::kCffTransientIndex},
        {"1 1 index", ot::kCffTooFewOperands},
        {"rmoveto", ot::kCffTooFewOperands},
        {"exch", ot::kCffTooFewOperands},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.code, failure(c.program)) << c.program;
    std::string overflow;
    for (int k = 0; k < 50; ++k)
        overflow += "1 ";
    EXPECT_EQ(ot::kCffStackFull, failure(overflow));
}

TEST(CharstringInterpreter, Cff2BlendDrawsOneLayerPerMaster)
{
    // 10 with delta 5: master 0 lines to 10, master 1 to 15
    const Drawn drawn = draw("0 vsindex 10 0 5 0 2 blend rlineto", {}, 2);
    ASSERT_EQ(2u, drawn.masters.size());
    EXPECT_EQ("0 0 0, 1 10 0, | ", nodesOf(drawn.masters[0]));
    EXPECT_EQ("0 0 0, 1 15 0, | ", nodesOf(drawn.masters[1]));

    EXPECT_EQ(ot::kCffBadVsindex, failure("1 vsindex", {}, 2));
    EXPECT_EQ(ot::kCffVsindexMisplaced, failure("1 0 1 blend 0 vsindex", {}, 2));
    EXPECT_EQ(ot::kCffTooFewOperands, failure("1 2 blend", {}, 2));
}

} // namespace
