#pragma once
// Encodes float samples (-1..1) as an Ogg Vorbis file.
#include <string>
#include <vector>

#include "Signal.h"

namespace soundgen {

// One buffer per channel, all the same length. False (with the reason in
// `error`) when the encoder refuses or the file cannot be written.
bool writeOggVorbis(const std::string& path, const std::vector<const Mono*>& channels, float quality,
                    const std::string& title, std::string& error);

}  // namespace soundgen
