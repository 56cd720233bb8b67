/*
 * Feeds the whole input to zlib at once and collects the output in 16384-byte chunks until the
 * stream ends, fails or outgrows the limit.
 */
#include "engine/io/Inflate.h"

#include <zlib.h>

namespace engine {

bool inflateBytes(const std::vector<uint8_t>& compressed, size_t limit, std::vector<uint8_t>& bytes,
                  std::string& error) {
  bytes.clear();
  z_stream stream{};
  // 15 + 32: the largest window, with zlib or gzip detected from the header.
  if (inflateInit2(&stream, 15 + 32) != Z_OK) {
    error = "cannot start zlib";
    return false;
  }
  stream.next_in = const_cast<Bytef*>(compressed.data());
  stream.avail_in = static_cast<uInt>(compressed.size());
  int status = Z_OK;
  uint8_t chunk[16384];
  while (status == Z_OK) {
    stream.next_out = chunk;
    stream.avail_out = sizeof chunk;
    status = inflate(&stream, Z_NO_FLUSH);
    bytes.insert(bytes.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
    // Tested after each chunk, so `bytes` may pass the limit by up to one chunk before the
    // refusal; exactly `limit` bytes are accepted.
    if (bytes.size() > limit) {
      error = "more data than expected";
      inflateEnd(&stream);
      return false;
    }
    if (status == Z_BUF_ERROR && stream.avail_in == 0) break;
  }
  // Only Z_STREAM_END proves the stream complete. On failure `bytes` keeps what came out so far.
  if (status != Z_STREAM_END) {
    error = status == Z_BUF_ERROR || status == Z_OK ? "compressed data ends early"
                                                    : (stream.msg ? stream.msg : "damaged compressed data");
  }
  inflateEnd(&stream);
  return status == Z_STREAM_END;
}

}  // namespace engine
