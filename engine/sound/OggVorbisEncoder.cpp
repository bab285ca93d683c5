/*
 * Turns a PCM clip into a complete Ogg Vorbis stream in memory, and optionally writes it to a
 * file. Samples go through the analysis state in chunks, come out as blocks, then packets, and are
 * gathered into pages that are appended to the result. The three header packets have to precede
 * all audio, and an empty write at the end tells the encoder to finish.
 */
#include "sound/OggVorbisEncoder.h"

#include <vorbis/vorbisenc.h>

#include <fstream>
#include <stdexcept>

namespace vexa::audio {
namespace {

// The page only points into the stream's own memory, so its bytes are copied before the next page
// is requested.
void appendPage(std::vector<std::uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<std::uint8_t> encodeOggVorbis(const PcmClip& clip, float quality) {
  if (clip.channels < 1 || clip.sampleRate < 1)
    throw std::runtime_error("cannot encode a clip without channels or rate");
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, clip.channels, clip.sampleRate, quality) != 0) {
    // These are plain C structures without destructors, so the info has to be released by hand
    // before throwing.
    vorbis_info_clear(&info);
    throw std::runtime_error("the Vorbis encoder refused this format");
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  // The serial number only tells chained streams apart; a fixed one keeps
  // generated files reproducible.
  ogg_stream_init(&stream, 0x5eed);

  std::vector<std::uint8_t> out;
  ogg_packet header, commentPacket, codebooks;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
  // The headers are queued in the order decoders require. Flushing them afterwards closes their
  // page, so that audio starts on a fresh one.
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentPacket);
  ogg_stream_packetin(&stream, &codebooks);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);

  // Moves everything the encoder has ready into `out`. It runs after every write, and blocks that
  // still need more input simply wait for the next call.
  auto drain = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      // Without a packet argument the block goes through the bitrate management, which hands out
      // the packets below.
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) appendPage(out, page);
      }
    }
  };

  const std::int64_t frames = clip.frames();
  constexpr std::int64_t kChunk = 4096;
  // A clip of 10000 frames is fed as 4096, 4096 and 1808; an empty clip skips the loop and still
  // yields a valid ending.
  for (std::int64_t at = 0; at < frames; at += kChunk) {
    int n = static_cast<int>(std::min(kChunk, frames - at));
    float** buffer = vorbis_analysis_buffer(&dsp, n);
    for (int c = 0; c < clip.channels; ++c) {
      // The encoder wants one array per channel. In a stereo clip at frame 4096, channel 1 starts
      // at sample 8193 and advances by 2.
      const float* src = clip.samples.data() + at * clip.channels + c;
      for (int i = 0; i < n; ++i) buffer[c][i] = src[static_cast<size_t>(i) * clip.channels];
    }
    vorbis_analysis_wrote(&dsp, n);
    drain();
  }
  // Zero frames marks the end of input: the encoder releases what it held back and flags the last
  // packet.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);

  // Released in reverse order of setup, since the block and the analysis state refer to the info.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

void writeOggVorbis(const std::filesystem::path& file, const PcmClip& clip, float quality) {
  // Encoding comes before opening, so a refused format leaves an existing file untouched.
  auto bytes = encodeOggVorbis(clip, quality);
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // One check covers both a failed open and a failed write.
  if (!f) throw std::runtime_error("could not write " + file.string());
}

}  // namespace vexa::audio
