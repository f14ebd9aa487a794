/*
 * Encodes the samples into a draft, rewrites its page headers so that they no longer vary from run
 * to run, and renames it over the target. The encoder must have closed the draft before the pages
 * are read back, and the rename comes last so that a failure on the way does not touch the target.
 */
#include "OggFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numeric>
#include <sndfile.hh>
#include <stdexcept>

#include "Score.h"

namespace sounds {
namespace {

void Encode(const std::filesystem::path& file, std::span<const float> samples, int channels) {
  SndfileHandle output(file.string(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, channels, sampleRate);
  // The mono effects are tiny, so they can afford the bits that keep their attacks crisp.
  double quality = channels == 1 ? 0.8 : 0.3;
  // The quality has to be set before the first write.
  output.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  // The encoder overflows its stack if it is handed a whole song at once.
  while (!samples.empty()) {
    const auto block = samples.first(std::min<std::size_t>(samples.size(), 8192));
    // This overload counts single samples, not frames. A block of 8192 is even, so it does not
    // split a stereo frame.
    if (output.write(block.data(), std::ssize(block)) != std::ssize(block)) {
      throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), output.strError()));
    }
    samples = samples.subspan(block.size());
  }
}

// This is Ogg's own form of CRC-32: highest bit first, starting from 0 and without a final
// inversion, so a common CRC-32 routine would give another result.
std::uint32_t Checksum(std::span<const unsigned char> page) {
  std::uint32_t sum = 0;
  for (const std::uint32_t byte : page) {
    sum ^= byte << 24;
    for (int bit = 0; bit < 8; ++bit) {
      sum = (sum << 1) ^ (sum >> 31 != 0 ? 0x04C11DB7U : 0);
    }
  }
  return sum;
}

// Ogg stores numbers with the lowest byte first, so 1 becomes 01 00 00 00 on any machine.
void Store(std::span<unsigned char> page, std::size_t offset, std::uint32_t value) {
  for (std::size_t byte = 0; byte < 4; ++byte) {
    page[offset + byte] = static_cast<unsigned char>(value >> (8 * byte));
  }
}

// The encoder stamps each page with a random stream number, and has no setting for it.
void FixStreamNumber(const std::filesystem::path& file) {
  constexpr std::size_t streamNumberAt = 14;
  constexpr std::size_t checksumAt = 22;
  constexpr std::size_t headerSize = 27;
  constexpr unsigned char endOfStream = 4;

  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(stream), {});
  std::span rest(bytes);
  // Looks at the next bytes without moving past them, and throws if the file ends too soon.
  const auto take = [&](std::size_t size) {
    if (size > rest.size()) {
      throw std::runtime_error(fmt::format("{} was cut short", file.string()));
    }
    return rest.first(size);
  };
  for (bool isLast = false; !isLast;) {
    // The header's last byte counts the segments, and a table of their sizes follows. Two segments
    // of 255 and 10 bytes make a page of 27 + 2 + 265 = 294.
    const auto sizes = take(headerSize + take(headerSize).back()).subspan(headerSize);
    const auto page = take(std::accumulate(sizes.begin(), sizes.end(), headerSize + sizes.size()));
    Store(page, streamNumberAt, 1);
    // The checksum covers the whole page, with its own field taken as 0 and the new stream number
    // in place.
    Store(page, checksumAt, 0);
    Store(page, checksumAt, Checksum(page));
    isLast = (page[5] & endOfStream) != 0;
    rest = rest.subspan(page.size());
  }
  // The flush brings a failed write to light before the draft can replace the target.
  stream.seekp(0).write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).flush();
  if (!stream) {
    throw std::runtime_error(fmt::format("cannot write {}", file.string()));
  }
}

}  // namespace

void WriteOgg(const std::filesystem::path& file, std::span<const float> interleaved, int channels) {
  // The draft lies beside the target, so the rename stays within one directory.
  const std::filesystem::path draft = file.string() + ".tmp";
  Encode(draft, interleaved, channels);
  FixStreamNumber(draft);
  std::filesystem::rename(draft, file);
}

}  // namespace sounds
