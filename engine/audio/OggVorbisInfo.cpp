/*
 * Finds the channels, sample rate and length of an OGG Vorbis clip by stepping from page header to
 * page header, without decoding a packet. The first page must hold the Vorbis identification
 * header, and its serial number then picks the later pages whose positions count. The path
 * overload reads the whole file into memory and passes the bytes to the other one.
 */
#include "engine/audio/OggVorbisInfo.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {
namespace {

// An OGG page header is 27 bytes, then one byte per segment, then the segments.
constexpr std::size_t kPageHeader = 27;

// The lowest byte comes first, so the loop starts at the last one: 44 AC 00 00 gives 0xAC44, or
// 44100.
std::uint64_t ReadLittle(const unsigned char* p, int bytes) {
  std::uint64_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
  return value;
}

}  // namespace

std::optional<OggVorbisInfo> ReadOggVorbisInfo(std::span<const unsigned char> bytes,
                                               std::string& error) {
  OggVorbisInfo info;
  std::uint64_t serial = 0;
  bool haveLast = false;
  std::size_t at = 0;
  int page = 0;
  while (at + kPageHeader <= bytes.size()) {
    const unsigned char* p = bytes.data() + at;
    if (std::memcmp(p, "OggS", 4) != 0 || p[4] != 0) {
      if (page == 0) {
        error = "not an OGG file";
        return std::nullopt;
      }
      break;  // trailing damage: the pages before it still count
    }
    const std::size_t segments = p[26];
    // The segment table must lie within the bytes before its entries are added up below.
    if (at + kPageHeader + segments > bytes.size()) break;
    std::size_t body = 0;
    // Each table entry is the length of one segment, so entries of 255, 255 and 10 make a body of
    // 520 bytes.
    for (std::size_t i = 0; i < segments; ++i) body += p[kPageHeader + i];
    if (at + kPageHeader + segments + body > bytes.size()) break;  // a cut-off last page
    const unsigned char* data = p + kPageHeader + segments;
    const std::uint64_t pageSerial = ReadLittle(p + 14, 4);
    // The 16 bytes asked for are just what is read here: type at 0, name at 1 to 6, version at 7
    // to 10, channels at 11 and rate at 12 to 15.
    if (page == 0) {
      // The identification header: packet type 1, "vorbis", version 0, channels, sample rate.
      if (body < 16 || data[0] != 1 || std::memcmp(data + 1, "vorbis", 6) != 0 ||
          ReadLittle(data + 7, 4) != 0) {
        error = "an OGG file without a Vorbis stream";
        return std::nullopt;
      }
      serial = pageSerial;
      info.channels = data[11];
      info.sampleRate = static_cast<int>(ReadLittle(data + 12, 4));
      // A rate too large for an int has turned negative in the cast and is refused here as well.
      if (info.channels < 1 || info.sampleRate < 1) {
        error = "a Vorbis stream with no channels or no sample rate";
        return std::nullopt;
      }
    } else if (pageSerial == serial) {
      const auto granule = static_cast<std::int64_t>(ReadLittle(p + 6, 8));
      // -1 marks a page on which no packet ends; it says nothing of the position.
      if (granule >= 0) {
        // Each position overwrites the one before, so the last page of the stream decides the
        // length.
        info.frames = granule;
        haveLast = true;
      }
    }
    at += kPageHeader + segments + body;
    ++page;
  }
  if (page == 0) {
    error = bytes.empty() ? "an empty file" : "not an OGG file";
    return std::nullopt;
  }
  // Header pages carry position 0, so a file that stops after them ends up here.
  if (!haveLast || info.frames <= 0) {
    error = "an OGG file with no sound after its headers";
    return std::nullopt;
  }
  return info;
}

std::optional<OggVorbisInfo> ReadOggVorbisInfo(const std::filesystem::path& file,
                                               std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "no such file";
    return std::nullopt;
  }
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
  return ReadOggVorbisInfo(bytes, error);
}

}  // namespace engine
