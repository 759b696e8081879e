#pragma once

#include <cstddef>
#include <string>

namespace ot {

// The most one compressed document may inflate to: a few kilobytes of gzip can claim gigabytes.
constexpr std::size_t kMaxInflatedDocument = std::size_t{32} << 20;

enum class GunzipResult { Done, Failed, TooLarge };

// Inflates a gzip stream (zlib window bits 31) into output, in pieces of at most 32768
// bytes. Done only when the stream ended properly; TooLarge as soon as the output would
// pass limit. An empty input gives an empty output and Done.
GunzipResult gunzip(const std::string &input, std::string &output, std::size_t limit = kMaxInflatedDocument);

// gunzip under the default limit: true when it is Done.
bool gunzipText(const std::string &input, std::string &output);

} // namespace ot
