#include "brelmark/sfnt/tables/cff/CharstringInterpreter.h"
#include "brelmark/sfnt/tables/cff/CharStringOperators.h"

#include "brelmark/glyphs/BrelmarkData.h"
#include "brelmark/glyphs/Glyph.h"
#include "brelmark/sfnt/Exception.h"
#include "brelmark/sfnt/tables/cff/CffCodes.h"
#include "brelmark/sfnt/tables/cff/CffIndex.h"
#include "brelmark/sfnt/tables/cff/CffTokenReader.h"
#include "brelmark/sfnt/tables/cff/CharstringEncoding.h"

#include <algorithm>
#include <iostream>
#include <string>

namespace ot {

namespace {

// Room for `more` elements: exactly for a first block, geometrically after that.
template <typename T>
void reserveMore(std::vector<T> &items, std::size_t more)
{
    const std::size_t needed = items.size() + more;
    if (needed > items.capacity())
        items.reserve(std::max(needed, 2 * items.capacity()));
}

bool isCffDrawingOperator(int op)
{
    switch (op) {
    case 5: case 6: case 7: case 8: case 24: case 25: case 26: case 27: case 30: case 31:
    case 1034: case 1035: case 1036: case 1037:
        return true;
    default:
        return false;
    }
}

} // namespace

CharStringInterpreter::CharStringInterpreter(CffTokenReader *reader, bm::Glyph *glyph, const CffIndex *globalSubrs,
                                             const CffIndex *localSubrs, bool isCff2)
    : reader_(reader), glyph_(glyph), globalSubrs_(globalSubrs), localSubrs_(localSubrs), isCff2_(isCff2)
{
}

std::vector<bm::Layer> CharStringInterpreter::takeMasterLayers()
{
    layers_.clear();
    return std::move(masterLayers_);
}

bool CharStringInterpreter::run()
{
    if (!reader_)
        throw Exception{kCffNoReader};
    if (!glyph_)
        throw Exception{kCffNoGlyph};
    if (layers_.empty()) {
        layers_.push_back(&glyph_->bmDataCreate()->bodyLayerStrict());
        points_.assign(1, bm::Point());
        open_.assign(1, bm::Contour());
    }
    return runLevel();
}

bool CharStringInterpreter::runLevel()
{
    while (!finished_) {
        const int op = reader_->nextCharStringToken();
        if (op < 0) {
            if (depth_ == 0) {
                endChar();
                return true;
            }
            return true;
        }
        if (op == csReturn)
            return true;
        if (++operatorsRun_ > kCffMostOperatorsPerGlyph)
            throw Exception{kCffTooManyOperators};
        if (!dispatch(op))
            return false;
        if (finished_)
            return true;
    }
    return true;
}

bool CharStringInterpreter::dispatch(int op)
{
    CffOperandStack &stack = reader_->stack;
    switch (op) {
    case csHstem: case csHstemhm: stems(true); break;
    case csVstem: case csVstemhm: stems(false); break;
    case csVmoveto: case csRmoveto: case csHmoveto: moveOperator(op); break;
    case csClosepath: closeContours(); stack.clear(); break;
    case csCallsubr: callSubroutine(localSubrs_); break;
    case csCallgsubr: callSubroutine(globalSubrs_); break;
    case csEndchar: endChar(); break;
    case csVsindex:
        if (!isCff2_)
            break;
        if (blending_)
            throw Exception{kCffVsindexMisplaced};
        if (stack.popInt() != 0)
            throw Exception{kCffBadVsindex};
        break;
    case csBlend:
        if (!isCff2_)
            break;
        if (!blending_)
            startBlending();
        stack.blend(stack.popInt());
        break;
    case csHintmask: mask(true); break;
    case csCntrmask: mask(false); break;
    case 1008: stack.drop(4); break;
    case 1013: stack.drop(3); break;
    default:
        if (isCffDrawingOperator(op))
            drawOperator(op);
        else
            arithmetic(op);
        break;
    }
    return true;
}

void CharStringInterpreter::callSubroutine(const CffIndex *subrs)
{
    CffOperandStack &stack = reader_->stack;
    const std::int32_t number = stack.popInt();
    if (!subrs || subrs->count() == 0)
        throw Exception{kCffBadSubroutine};
    const std::int64_t biased = std::int64_t{number} + cffSubroutineBias(subrs->count());
    if (biased < 0 || biased >= static_cast<std::int64_t>(subrs->count()))
        throw Exception{kCffBadSubroutine};
    if (++depth_ > kCffMaxSubroutineDepth) {
        std::cout << "too deep" << std::endl;
        throw Exception{kCffSubroutinesTooDeep};
    }
    const std::int32_t capacity = isCff2_ ? kCff2Capacity : kCffSubrCapacity;
    const std::uint8_t *data = reader_->data;
    const std::size_t position = reader_->position;
    const std::size_t end = reader_->end;
    reader_->setEntry(*subrs, static_cast<std::size_t>(biased), capacity);
    const bool ok = runLevel();
    --depth_;
    if (!ok)
        finished_ = true;
    if (finished_)
        return;
    reader_->data = data;
    reader_->position = position;
    reader_->end = end;
    reader_->stack.setCapacity(capacity);
}

void CharStringInterpreter::takeWidth(bool carriesWidth)
{
    CffOperandStack &stack = reader_->stack;
    if (!isCff2_ && !widthTaken_ && carriesWidth) {
        width_ = stack.realAt(0) + nominalWidth;
        widthSet_ = true;
        glyph_->setAdvanceWidth(width_);
    }
    widthTaken_ = true;
}

void CharStringInterpreter::stems(bool horizontal)
{
    CffOperandStack &stack = reader_->stack;
    const std::int32_t count = stack.size();
    const std::int32_t first = count % 2;
    takeWidth(first == 1);
    for (std::size_t j = 0; j < layers_.size(); ++j) {
        std::vector<bm::Hint> &hints = layers_[j]->hints;
        reserveMore(hints, static_cast<std::size_t>((count - first) / 2));
        double position = 0;
        double width = 0;
        for (std::int32_t k = first; k + 1 < count; k += 2) {
            position += width + stack.masterValue(k, static_cast<std::int32_t>(j));
            width = stack.masterValue(k + 1, static_cast<std::int32_t>(j));
            bm::Hint hint;
            hint.v = position;
            hint.dv = width;
            hint.horizontal = horizontal;
            hints.push_back(hint);
        }
    }
    (horizontal ? hStems_ : vStems_) += (count - first) / 2;
    stack.clear();
}

void CharStringInterpreter::mask(bool hint)
{
    if (reader_->stack.size() > 0)
        stems(false);
    takeWidth(false);
    const std::int32_t bytes = (hStems_ + vStems_ + 7) / 8;
    std::vector<std::uint8_t> bits;
    for (std::int32_t i = 0; i < bytes; ++i)
        bits.push_back(reader_->readByte());
    if (!hint)
        return;
    std::vector<std::int32_t> selected;
    for (std::int32_t s = 0; s < hStems_ + vStems_; ++s)
        if (bits[static_cast<std::size_t>(s / 8)] & (0x80 >> (s % 8)))
            selected.push_back(s);
    for (std::size_t j = 0; j < layers_.size(); ++j) {
        const std::int32_t drawn = closedNodes_ + static_cast<std::int32_t>(open_[j].nodes.size());
        bm::HintCommandList &program = layers_[j]->hintsProgram;
        reserveMore(program, selected.size() + 1);
        if (drawn > 0)
            program.push_back(bm::HintCommand{bm::hcReplace, drawn, -1, std::string()});
        for (const std::int32_t s : selected)
            program.push_back(bm::HintCommand{s < hStems_ ? bm::hcHintH : bm::hcHintV, s, -1, std::string()});
    }
}

void CharStringInterpreter::endChar()
{
    CffOperandStack &stack = reader_->stack;
    closeContours();
    if (stack.size() > 3) {
        const std::int32_t achar = stack.popInt();
        const std::int32_t bchar = stack.popInt();
        const double ady = stack.popReal();
        const double adx = stack.popReal();
        bm::Component base;
        base.name = std::to_string(bchar);
        glyph_->components.push_back(base);
        bm::Component accent;
        accent.name = std::to_string(achar);
        accent.matrix = bm::Matrix(1, 0, 0, 1, adx, ady);
        glyph_->components.push_back(accent);
    }
    takeWidth(stack.size() == 1);
    stack.clear();
    finished_ = true;
}

void CharStringInterpreter::startBlending()
{
    const std::int32_t masters = reader_->stack.masterCount();
    if (masters < 1)
        throw Exception{kCffNoRegions};
    blending_ = true;
    masterLayers_.assign(static_cast<std::size_t>(masters), *layers_.front());
    layers_.clear();
    for (bm::Layer &layer : masterLayers_)
        layers_.push_back(&layer);
    points_.assign(static_cast<std::size_t>(masters), points_.front());
    open_.assign(static_cast<std::size_t>(masters), open_.front());
}

} // namespace ot
