// The synthesiser's voices, effects and WAV writer.
#include "tools/soundgen/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

namespace {
// Voices add into one shared buffer, samples_, whose length is set at construction, so notes may
// overlap and whatever runs past the end is dropped. Pluck and Noise also draw from one random
// sequence, so changing their order or number changes the noise of later calls. Echo, FoldLoop,
// Normalize and FadeEdges rework what is already mixed, so they belong after the voices, with Echo
// before FoldLoop if its tail is to wrap round. WavBytes then turns the buffer into a file image
// without altering it.
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
}

SoundSynth::SoundSynth(float seconds)
    : samples_(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0f) {}

float SoundSynth::Midi(int note) {
    // Each 12 notes double the frequency: 69 gives 440 Hz, 81 gives 880 and 60 about 261.6.
    return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

float SoundSynth::NextRandom() {
    // xorshift32: the same noise on every run.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // The low 24 bits fit a float exactly; dividing by 2^23 gives 0 to just under 2, so the result
    // lies in [-1, 1).
    return static_cast<float>(seed_ & 0xFFFFFFu) / static_cast<float>(0x800000) - 1.0f;
}

void SoundSynth::Tone(float at, float frequency, float length, float amplitude, float attack,
                      float decay, float brightness) {
    // `at` must not be negative, since it becomes an unsigned index.
    const auto start = static_cast<std::size_t>(at * kSampleRate);
    const auto count = static_cast<std::size_t>(length * kSampleRate);
    // Short notes give 30% of their length to the release: 0.1 s gets 0.03 s, not 0.05.
    const float release = std::min(0.05f, length * 0.3f);
    for (std::size_t i = 0; i < count && start + i < samples_.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        // e^-6.9 is about 0.001, hence -60 dB once `decay` seconds have passed after the attack.
        // An attack of 0 skips the division altogether.
        float envelope = t < attack ? t / attack : std::exp(-6.9f * (t - attack) / decay);
        if (t > length - release) {
            envelope *= std::max(0.0f, (length - t) / release);
        }
        const float phase = kTwoPi * frequency * t;
        // The overtones die faster than a slow-decaying fundamental, to about 37% after 0.125 s,
        // so the note starts bright and mellows towards a pure sine.
        const float overtone = brightness * std::exp(-t * 8.0f);
        const float wave = std::sin(phase) + overtone * 0.5f * std::sin(2.0f * phase) +
                           overtone * 0.25f * std::sin(3.0f * phase);
        samples_[start + i] += amplitude * envelope * wave;
    }
}

void SoundSynth::Pad(float at, float frequency, float length, float amplitude) {
    const auto start = static_cast<std::size_t>(at * kSampleRate);
    const auto count = static_cast<std::size_t>(length * kSampleRate);
    // At most 30% attack and 40% release, so the two ramps never overlap, however short the note.
    const float attack = std::min(0.8f, length * 0.3f);
    const float release = std::min(1.2f, length * 0.4f);
    for (std::size_t i = 0; i < count && start + i < samples_.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        float envelope = std::min(1.0f, t / attack);
        if (t > length - release) {
            envelope *= std::max(0.0f, (length - t) / release);
        }
        // Smoothstep flattens both ends of the ramps, so the level has no corners: 0.25 becomes
        // about 0.16, 0.5 stays 0.5.
        envelope = envelope * envelope * (3.0f - 2.0f * envelope);
        // The detuned pair beats at 0.004 times the frequency, about 1.8 Hz for a 440 Hz note.
        const float wave = std::sin(kTwoPi * frequency * 0.998f * t) +
                           std::sin(kTwoPi * frequency * 1.002f * t) +
                           0.2f * std::sin(kTwoPi * frequency * 2.0f * t);
        samples_[start + i] += amplitude * 0.45f * envelope * wave;
    }
}

void SoundSynth::Pluck(float at, float frequency, float length, float amplitude, float damping) {
    // The delay line holds a whole number of samples, so pitch is approximate: 440 Hz gets 50, not
    // 50.1. At least 2 keeps `next` distinct from `index`.
    const auto period = static_cast<std::size_t>(std::max(2.0f, kSampleRate / frequency));
    std::vector<float> ring(period);
    for (float& value : ring) {
        value = NextRandom();
    }
    // Soften the first burst so the attack is round, not a click.
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t i = 1; i < period; ++i) {
            ring[i] = 0.5f * (ring[i] + ring[i - 1]);
        }
    }
    const auto start = static_cast<std::size_t>(at * kSampleRate);
    const auto count = static_cast<std::size_t>(length * kSampleRate);
    const float release = std::min(0.05f, length * 0.3f);
    std::size_t index = 0;
    for (std::size_t i = 0; i < count && start + i < samples_.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const std::size_t next = (index + 1) % period;
        const float value = ring[index];
        // Averaging neighbours on every trip round the ring wears down high frequencies first, as
        // a string does; damping below 1 also shortens the low ones. The old value is read before
        // this overwrites it.
        ring[index] = damping * 0.5f * (ring[index] + ring[next]);
        index = next;
        float envelope = std::min(1.0f, t / 0.003f);
        if (t > length - release) {
            envelope *= std::max(0.0f, (length - t) / release);
        }
        samples_[start + i] += amplitude * envelope * value;
    }
}

void SoundSynth::Noise(float at, float length, float amplitude, float cutoff, float attack) {
    const auto start = static_cast<std::size_t>(at * kSampleRate);
    const auto count = static_cast<std::size_t>(length * kSampleRate);
    // Coefficient of a one-pole low-pass: a 1000 Hz cutoff gives about 0.25, and a higher cutoff
    // moves it towards 1.
    const float alpha = 1.0f - std::exp(-kTwoPi * cutoff / kSampleRate);
    float low = 0.0f;
    float lower = 0.0f;
    for (std::size_t i = 0; i < count && start + i < samples_.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        low += alpha * (NextRandom() - low);
        // A second pass through the same filter makes the roll-off twice as steep.
        lower += alpha * (low - lower);
        float envelope = t < attack ? t / attack : std::exp(-5.0f * (t - attack) / length);
        // The exponential alone would stop at about 0.7%; this ramp brings it to zero at `length`.
        envelope *= std::max(0.0f, 1.0f - t / length);
        samples_[start + i] += amplitude * envelope * lower * 2.0f;
    }
}

void SoundSynth::Glide(float at, float from, float to, float length, float amplitude) {
    const auto start = static_cast<std::size_t>(at * kSampleRate);
    const auto count = static_cast<std::size_t>(length * kSampleRate);
    float phase = 0.0f;
    for (std::size_t i = 0; i < count && start + i < samples_.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float u = t / length;
        // Equal times cover equal ratios: 200 to 800 Hz passes 400 halfway. Both ends must be
        // above zero.
        const float frequency = from * std::pow(to / from, u);
        // Phase is summed step by step because the frequency changes; multiplying the current
        // frequency by t would bend the pitch wrongly.
        phase += kTwoPi * frequency / kSampleRate;
        const float envelope = std::sin(std::numbers::pi_v<float> * u);
        samples_[start + i] += amplitude * envelope * envelope * std::sin(phase);
    }
}

void SoundSynth::Echo(float delaySeconds, float feedback, float mix) {
    const auto delay = static_cast<std::size_t>(delaySeconds * kSampleRate);
    // A zero delay would make each wet sample feed on itself; one as long as the buffer has
    // nothing to repeat.
    if (delay == 0 || delay >= samples_.size()) {
        return;
    }
    std::vector<float> wet(samples_.size(), 0.0f);
    for (std::size_t i = delay; i < samples_.size(); ++i) {
        // The halving applies to the feedback too: with feedback 0.5 the repeats are 0.5, 0.125,
        // 0.031 before `mix`.
        wet[i] = (samples_[i - delay] + wet[i - delay] * feedback) * 0.5f;
    }
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        samples_[i] += mix * wet[i];
    }
}

void SoundSynth::FoldLoop(float loopSeconds) {
    const auto loop = static_cast<std::size_t>(loopSeconds * kSampleRate);
    for (std::size_t i = loop; i < samples_.size(); ++i) {
        // With an 8 s loop, the sample at 9 s lands on 1 s. The loop must be at least one sample
        // long, or the modulo divides by zero.
        samples_[i % loop] += samples_[i];
    }
    samples_.resize(std::min(loop, samples_.size()));
}

void SoundSynth::Normalize(float peak) {
    float loudest = 0.0f;
    for (float value : samples_) {
        loudest = std::max(loudest, std::fabs(value));
    }
    // Silence has no peak to scale by.
    if (loudest <= 0.0f) {
        return;
    }
    for (float& value : samples_) {
        value *= peak / loudest;
    }
}

void SoundSynth::FadeEdges(float seconds) {
    // Capping at half the buffer keeps the two fades from overlapping in very short clips.
    const auto count = std::min(samples_.size() / 2, static_cast<std::size_t>(seconds * kSampleRate));
    for (std::size_t i = 0; i < count; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(count);
        samples_[i] *= gain;
        samples_[samples_.size() - 1 - i] *= gain;
    }
}

std::vector<std::uint8_t> SoundSynth::WavBytes() const {
    std::vector<std::uint8_t> bytes;
    // WAV numbers are little-endian, so the low byte goes first whatever the host's order.
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    };
    auto put16 = [&](std::uint16_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    // Byte by byte like the numbers: GCC 12 at -O3 falsely warns of an overflow
    // on a range insert of a literal here.
    auto text = [&](const char* id) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<std::uint8_t>(id[i]));
        }
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples_.size() * 2);
    text("RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    put32(36 + dataBytes);
    text("WAVE");
    text("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(kSampleRate);
    put32(kSampleRate * 2);
    put16(2);
    put16(16);
    text("data");
    put32(dataBytes);
    for (float value : samples_) {
        const float clamped = std::clamp(value, -1.0f, 1.0f);
        // Without the clamp a loud sample would wrap round: 2.0 would become 65534, stored as -2.
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767.0f))));
    }
    return bytes;
}

}  // namespace soundgen
