#pragma once

#include <cstdint>

// The progress of the line-by-line MIME text decoder: a plain record that the decoder
// fills and the caller empties. The decoded bytes live on the C heap.
struct MimeDecoderState {
    std::int32_t lineSeen = 0;  // whether a line was seen
    std::int32_t lineClass = 0; // class of the last line
    char headerScratch[256] = {};
    std::int32_t headerLength = 0;
    std::int32_t headersExpected = 1; // header lines may still come
    std::int32_t skipBody = 0;        // the transfer encoding is not base64
    std::uint8_t *output = nullptr;   // null while nothing is decoded
    std::int32_t outputLength = 0;
    std::int32_t outputCapacity = 0; // grown in steps of 16384 bytes

    static MimeDecoderState *init(MimeDecoderState *state);
    // Frees the bytes still held; a caller keeping them takes the pointer and nulls it first.
    static void release(MimeDecoderState *state);
};
