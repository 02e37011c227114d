// Reads the facts of a RIFF WAVE file (PCM or IEEE float) that decide how
// long it plays, without decoding the samples: what the recording device
// needs to know when a clip ends.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    long long dataBytes = 0;

    [[nodiscard]] double LengthSeconds() const;
};

class WavFile {
public:
    WavFile() = delete;
    // The file's facts, or nothing with the reason in `error`.
    [[nodiscard]] static std::optional<WavInfo> ReadInfo(const std::filesystem::path& file,
                                                         std::string& error);
};

}  // namespace engine
