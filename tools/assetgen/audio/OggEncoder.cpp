/*
 * Encodes a PCM buffer as a complete Ogg Vorbis stream in memory. The samples go in chunks to the
 * Vorbis analysis, which hands back blocks; the blocks become packets, the Ogg stream packs those
 * into pages, and the pages are appended to the result. The three header packets must go in first,
 * since a decoder needs them before the audio.
 */
#include "audio/OggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace assetgen {

namespace {
void appendPage(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}
}  // namespace

std::vector<uint8_t> encodeOggVorbis(const PcmBuffer& pcm, uint32_t serial, float quality) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, pcm.channels, pcm.sampleRate, quality) != 0) {
    vorbis_info_clear(&vi);
    throw std::runtime_error("vorbis encoder refused the format");
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "vexa assetgen");

  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  // The mask keeps the serial number from turning negative as an int.
  ogg_stream_init(&os, static_cast<int>(serial & 0x7FFFFFFF));

  std::vector<uint8_t> out;
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  // Flushing here ends the header pages, so that audio starts on a fresh page, as Vorbis in Ogg
  // requires.
  ogg_page page;
  while (ogg_stream_flush(&os, &page) != 0) appendPage(out, page);

  const size_t chunk = 1024;
  size_t frames = pcm.frames(), pos = 0;
  bool eos = false;
  while (!eos) {
    // 2500 frames go in as 1024, 1024 and 452; the next round finds n at 0 and declares the end,
    // which an empty buffer does at once.
    size_t n = std::min(chunk, frames - pos);
    if (n == 0) {
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < pcm.channels; ++c)
          buffer[c][i] = std::clamp(pcm.samples[(pos + i) * pcm.channels + c], -1.0f, 1.0f);
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      pos += n;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet) != 0) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page) != 0) {
          appendPage(out, page);
          if (ogg_page_eos(&page)) eos = true;
        }
      }
    }
    if (n == 0) {
      // The end-of-stream packet has been queued; flush whatever is left.
      while (ogg_stream_flush(&os, &page) != 0) appendPage(out, page);
      eos = true;
    }
  }

  // The order matters: vi goes last because the analysis state still points to it.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

}  // namespace assetgen
