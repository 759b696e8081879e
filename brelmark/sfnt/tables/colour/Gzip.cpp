#include "brelmark/sfnt/tables/colour/Gzip.h"

#include <zlib.h>

#include <algorithm>

namespace ot {

namespace {

constexpr std::size_t kGzipPiece = 32768;
constexpr int kGzipWindowBits = 31; // 15 bits of window, gzip wrapper only

} // namespace

GunzipResult gunzip(const std::string &input, std::string &output, std::size_t limit)
{
    output.clear();
    if (input.empty())
        return GunzipResult::Done;
    z_stream zs{};
    if (inflateInit2(&zs, kGzipWindowBits) != Z_OK)
        return GunzipResult::Failed;
    char piece[kGzipPiece];
    std::size_t consumed = 0;
    int status = Z_OK;
    GunzipResult result = GunzipResult::Failed;
    while (status == Z_OK) {
        if (zs.avail_in == 0) {
            const std::size_t count = std::min(kGzipPiece, input.size() - consumed);
            if (count == 0)
                break; // the input ended before the stream did
            zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.data() + consumed));
            zs.avail_in = static_cast<uInt>(count);
            consumed += count;
        }
        zs.next_out = reinterpret_cast<Bytef *>(piece);
        zs.avail_out = static_cast<uInt>(kGzipPiece);
        status = inflate(&zs, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
            break;
        const std::size_t produced = kGzipPiece - zs.avail_out;
        if (produced > limit - output.size()) {
            result = GunzipResult::TooLarge;
            break;
        }
        output.append(piece, produced);
        if (status == Z_STREAM_END)
            result = GunzipResult::Done;
        else if (status == Z_BUF_ERROR && zs.avail_in != 0)
            break; // no progress with input left: corrupt
        else
            status = Z_OK;
    }
    inflateEnd(&zs);
    return result;
}

bool gunzipText(const std::string &input, std::string &output) { return gunzip(input, output) == GunzipResult::Done; }

} // namespace ot
