// Mixer parameters, glides and group gains.
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace engine {

// Keeps named parameters and lets glides overwrite them a little on each Step. Groups store only
// parameter names, and GainOf and PitchOf look the values up when asked, so a group follows a
// running glide without being told.
void AudioMixer::SetFloat(const std::string& name, float value) {
    glides_.erase(name);
    parameters_[name] = value;
}

std::optional<float> AudioMixer::GetFloat(const std::string& name) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) {
        return std::nullopt;
    }
    return it->second;
}

void AudioMixer::MoveFloat(const std::string& name, float value, float seconds) {
    if (seconds <= 0.0f) {
        SetFloat(name, value);
        return;
    }
    // Starts from the present value, so replacing a running glide causes no jump. The parameter
    // itself is first written by the next Step.
    glides_[name] = {GetFloat(name).value_or(0.0f), value, seconds, 0.0f};
}

void AudioMixer::Step(float seconds) {
    for (auto it = glides_.begin(); it != glides_.end();) {
        Glide& glide = it->second;
        glide.elapsed += seconds;
        // Capped at 1 so a long frame cannot overshoot. From -20 to 0 over 2 seconds, 0.5 seconds
        // in gives t = 0.25 and -15.
        const float t = glide.elapsed >= glide.seconds ? 1.0f : glide.elapsed / glide.seconds;
        parameters_[it->first] = glide.from + (glide.to - glide.from) * t;
        it = t >= 1.0f ? glides_.erase(it) : std::next(it);
    }
}

float AudioMixer::DecibelsToAmplitude(float decibels) {
    // The formula alone would leave 0.0001 at -80; -20 gives 0.1.
    if (decibels <= -80.0f) {
        return 0.0f;
    }
    return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::GainOf(const std::string& group) const {
    auto it = groups_.find(group);
    if (it == groups_.end()) {
        return 1.0f;
    }
    float gain = 1.0f;
    for (const std::string& parameter : it->second.volumeParameters) {
        // A parameter never set counts as 0 dB, a factor of 1. Two at -20 dB multiply to 0.01.
        gain *= DecibelsToAmplitude(GetFloat(parameter).value_or(0.0f));
    }
    return gain;
}

float AudioMixer::PitchOf(const std::string& group) const {
    auto it = groups_.find(group);
    if (it == groups_.end() || it->second.pitchParameter.empty()) {
        return 1.0f;
    }
    return GetFloat(it->second.pitchParameter).value_or(1.0f);
}

}  // namespace engine
