// Writes Ogg Vorbis files. The same samples give the same bytes, so an unchanged score leaves no diff.
#pragma once

#include <filesystem>
#include <span>

namespace sounds {

// Throws std::runtime_error on failure, and then leaves an existing file as it was.
void WriteOgg(const std::filesystem::path& file, std::span<const float> interleaved, int channels);

}  // namespace sounds
