// Silent WAV clips of chosen lengths, and a running headless engine whose
// audio goes to the recording device: what the audio tests play through.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "tests/game/support/TempFolder.h"

namespace audio_test {

// A silent 16-bit mono clip of `seconds` at 8000 Hz.
inline void WriteWav(const std::filesystem::path& file, float seconds) {
    const auto frames = static_cast<std::uint32_t>(seconds * 8000.0f);
    std::ofstream out(file, std::ios::binary);
    auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    put32(36 + frames * 2);
    out << "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(8000);
    put32(16000);
    put16(2);
    put16(16);
    out << "data";
    put32(frames * 2);
    const std::vector<char> silence(frames * 2, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

class EngineKit {
public:
    EngineKit() : engine(platform, {folder.Path().string(), folder.Path().string()}) {}

    engine::RecordingAudioDevice& Device() {
        return dynamic_cast<engine::RecordingAudioDevice&>(
            engine.Service<engine::AudioModule>().Device());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Step();
        }
    }
    // Steps frames covering `seconds` of game time (1/60 s each).
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    game_test::TempFolder folder;
    engine::HeadlessPlatform platform;
    engine::Engine engine;
};

}  // namespace audio_test
