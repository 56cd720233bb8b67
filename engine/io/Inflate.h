#pragma once
// Inflates a zlib or gzip stream (told apart by its header) of at most `limit` bytes.
// False, with the reason in `error`, for a damaged, truncated or oversized stream.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

bool inflateBytes(const std::vector<uint8_t>& compressed, size_t limit, std::vector<uint8_t>& bytes,
                  std::string& error);

}  // namespace engine
