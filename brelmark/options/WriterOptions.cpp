#include "brelmark/options/WriterOptions.h"

namespace bm {

namespace {
bool writerRunsOwnAutohinter(const WriterOptions &o) { return o.Autohint != 0 && o.TTHinter == 1; }
} // namespace

bool WriterOptions::writeBinaryHinting() const
{
    return Hinting && (TthWriteOriginalHinting || writerRunsOwnAutohinter(*this) || TthCompileVisualHints);
}

bool WriterOptions::doAutohinting() const { return Hinting && writerRunsOwnAutohinter(*this); }

bool WriterOptions::doHintsCompile() const
{
    return Hinting && (TthCompileVisualHints || writerRunsOwnAutohinter(*this));
}

} // namespace bm
