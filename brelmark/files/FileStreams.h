#pragma once

#include <fstream>
#include <cstdint>
#include <string>
#include <vector>

// Opening file streams on UTF-8 paths. Each clears the stream's state on success, sets
// its fail bit on failure, and answers whether the stream is good afterwards.
namespace bm {

// Opens with mode | in.
bool openFileStream(std::ifstream &stream, const std::string &path,
                    std::ios::openmode mode = std::ios::binary);
// Opens with mode | out.
bool openOutputFileStream(std::ofstream &stream, const std::string &path,
                          std::ios::openmode mode = std::ios::binary);
// Opens with mode only.
bool openIOFileStream(std::fstream &stream, const std::string &path, std::ios::openmode mode);
// The whole file in one read; false (and no bytes) when it cannot be read.
bool readFileBytes(const std::string &path, std::vector<std::uint8_t> &bytes);

} // namespace bm
