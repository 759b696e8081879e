#include "brelmark/sfnt/MimeDecoderState.h"

#include <cstdlib>

MimeDecoderState *MimeDecoderState::init(MimeDecoderState *state)
{
    *state = MimeDecoderState();
    return state;
}

void MimeDecoderState::release(MimeDecoderState *state)
{
    if (state->output)
        std::free(state->output);
    state->output = nullptr;
    state->outputLength = 0;
    state->outputCapacity = 0;
}
