/*
 * Feeds float channels through libvorbis in chunks and writes the resulting Ogg pages to disk.
 * Samples become blocks, blocks become packets, and packets collect in the stream until a page is
 * full. The order is fixed: set up the encoder, write the headers, submit audio, mark the end,
 * then flush what is left. Encoder and the file pointer release their resources on every return
 * path.
 */
#include "VorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace soundgen {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Owns the libvorbis and libogg state of one encode.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  // These record how far setup got, so the destructor clears only what was initialised. `dspReady`
  // covers both the dsp state and the block.
  bool dspReady = false;
  bool streamReady = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  // Teardown runs in reverse of setup: the block belongs to the dsp state, which in turn refers to
  // `info`, so `info` goes last.
  ~Encoder() {
    if (streamReady) ogg_stream_clear(&stream);
    if (dspReady) {
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

bool writePage(std::FILE* f, const ogg_page& page) {
  return std::fwrite(page.header, 1, page.header_len, f) == static_cast<size_t>(page.header_len) &&
         std::fwrite(page.body, 1, page.body_len, f) == static_cast<size_t>(page.body_len);
}

// Drains finished blocks into pages; false on a write error.
bool drain(Encoder& e, std::FILE* f) {
  ogg_packet packet;
  ogg_page page;
  while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
    // No packet is requested here because the bitrate manager hands it out: the block must be
    // added to it before packets can be flushed.
    vorbis_analysis(&e.block, nullptr);
    vorbis_bitrate_addblock(&e.block);
    while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
      ogg_stream_packetin(&e.stream, &packet);
      while (ogg_stream_pageout(&e.stream, &page)) {
        if (!writePage(f, page)) return false;
      }
    }
  }
  return true;
}

}  // namespace

bool writeOggVorbis(const std::string& path, const std::vector<const Mono*>& channels, float quality,
                    const std::string& title, std::string& error) {
  const int count = static_cast<int>(channels.size());
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, count, kSampleRate, quality) != 0) {
    error = path + ": the encoder refuses " + std::to_string(count) + " channels at quality " + std::to_string(quality);
    return false;
  }
  // Opened only after the encoder accepts the settings, so a refusal leaves any existing file
  // untouched.
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    error = path + ": cannot open for writing";
    return false;
  }
  vorbis_comment_add_tag(&e.comment, "TITLE", title.c_str());
  vorbis_comment_add_tag(&e.comment, "ARTIST", "Drupelle");
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  e.dspReady = true;
  // A serial derived from the title keeps files identical between builds.
  uint32_t serial = 0;
  for (char c : title) serial = serial * 31u + static_cast<unsigned char>(c);
  // The mask keeps 31 bits, so the serial is never negative as an int. A title of "ab" gives 97 *
  // 31 + 98 = 3105.
  ogg_stream_init(&e.stream, static_cast<int>(serial & 0x7fffffff));
  e.streamReady = true;

  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&e.stream, &header);
  ogg_stream_packetin(&e.stream, &headerComment);
  ogg_stream_packetin(&e.stream, &headerCode);
  ogg_page page;
  // Flushing forces the headers out even on a part-filled page, since Vorbis audio has to begin on
  // a fresh one.
  while (ogg_stream_flush(&e.stream, &page)) {
    if (!writePage(file.get(), page)) {
      error = path + ": write failed";
      return false;
    }
  }

  const size_t frames = channels.empty() ? 0 : channels[0]->size();
  constexpr size_t kChunk = 4096;
  // 10000 frames go in as 4096, 4096 and 1808. `n` is never 0 here, which matters because
  // submitting 0 samples means end of stream. Each channel must be at least as long as the first.
  for (size_t at = 0; at < frames; at += kChunk) {
    const size_t n = std::min(kChunk, frames - at);
    float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
    for (int c = 0; c < count; ++c) {
      std::copy_n(channels[c]->data() + at, n, buffer[c]);
    }
    vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
    if (!drain(e, file.get())) {
      error = path + ": write failed";
      return false;
    }
  }
  // Marks the end of the stream, which lets the encoder release its last blocks in the drain that
  // follows.
  vorbis_analysis_wrote(&e.dsp, 0);
  if (!drain(e, file.get())) {
    error = path + ": write failed";
    return false;
  }
  while (ogg_stream_flush(&e.stream, &page)) {
    if (!writePage(file.get(), page)) {
      error = path + ": write failed";
      return false;
    }
  }
  // Small writes may still sit in the stdio buffer, so a full disk can first show up here;
  // FileCloser has no way to report it.
  if (std::fflush(file.get()) != 0) {
    error = path + ": write failed";
    return false;
  }
  return true;
}

}  // namespace soundgen
