#include "brelmark/sfnt/MimeDecoderState.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(MimeDecoderState, InitStartsAtTheHeaders)
{
    MimeDecoderState state;
    state.lineSeen = 5;
    state.headersExpected = 0;
    state.skipBody = 1;
    state.outputLength = 9;
    EXPECT_EQ(MimeDecoderState::init(&state), &state);
    EXPECT_EQ(state.lineSeen, 0);
    EXPECT_EQ(state.lineClass, 0);
    EXPECT_EQ(state.headersExpected, 1);
    EXPECT_EQ(state.skipBody, 0);
    EXPECT_EQ(state.output, nullptr);
    EXPECT_EQ(state.outputLength, 0);
    EXPECT_EQ(state.outputCapacity, 0);
}

TEST(MimeDecoderState, ReleaseFreesOnlyBytesStillHeld)
{
    MimeDecoderState state;
    MimeDecoderState::init(&state);
    MimeDecoderState::release(&state); // nothing decoded

    state.output = static_cast<std::uint8_t *>(std::malloc(16384));
    state.outputCapacity = 16384;
    std::uint8_t *taken = state.output; // the caller keeps the bytes
    state.output = nullptr;
    MimeDecoderState::release(&state);
    std::free(taken);

    state.output = static_cast<std::uint8_t *>(std::malloc(16));
    MimeDecoderState::release(&state);
    EXPECT_EQ(state.output, nullptr); // a second release cannot free twice
    MimeDecoderState::release(&state);
}

} // namespace
