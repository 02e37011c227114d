// A small deterministic synthesiser for the game's sounds: mono samples at
// 22050 Hz mixed into a buffer from soft-enveloped tones (a sine with a
// little of its overtones), plucked strings, filtered noise and a gentle
// echo, written as 16-bit PCM WAV. The same recipe always gives the same
// bytes, so the clips can be rebuilt and checked.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace soundgen {

class SoundSynth {
public:
    static constexpr int kSampleRate = 22050;

    explicit SoundSynth(float seconds);

    // A note starting at `at` seconds: attack, then an exponential fade
    // over `decay` seconds (to -60 dB), cut off smoothly at `length`.
    // brightness: how much of the 2nd and 3rd overtones it has (0..1).
    void Tone(float at, float frequency, float length, float amplitude, float attack = 0.005f,
              float decay = 0.4f, float brightness = 0.3f);
    // A slow pad note: long attack and release, two slightly detuned sines.
    void Pad(float at, float frequency, float length, float amplitude);
    // A plucked string (Karplus-Strong) of the given frequency.
    void Pluck(float at, float frequency, float length, float amplitude, float damping = 0.996f);
    // Low-passed noise with a soft envelope; cutoff in Hz.
    void Noise(float at, float length, float amplitude, float cutoff, float attack = 0.002f);
    // A tone gliding from one frequency to another.
    void Glide(float at, float from, float to, float length, float amplitude);
    // Feedback echo over the whole buffer.
    void Echo(float delaySeconds, float feedback, float mix);
    // Mixes the tail past `loopSeconds` back onto the start, then trims, so
    // the clip loops without a seam.
    void FoldLoop(float loopSeconds);
    // Scales so that the loudest sample is at `peak` (0..1).
    void Normalize(float peak);
    // Short fades at both ends against clicks.
    void FadeEdges(float seconds);

    [[nodiscard]] std::vector<std::uint8_t> WavBytes() const;
    [[nodiscard]] std::size_t SampleCount() const { return samples_.size(); }

    // 12-tone equal temperament, A4 = 440 Hz; 60 is middle C.
    static float Midi(int note);

private:
    float NextRandom();

    std::vector<float> samples_;
    std::uint32_t seed_ = 0x2545F491u;
};

}  // namespace soundgen
