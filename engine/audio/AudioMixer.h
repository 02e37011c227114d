// The audio mixer: named float parameters (volumes in decibels, a pitch
// ratio) and named output groups. A group's gain is the product of its
// volume parameters, each turned from decibels into an amplitude ratio, and
// its pitch is its pitch parameter, when it has one. Parameters can glide
// to a value over time; the audio module steps the glides once a frame.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AudioMixer {
public:
    struct Group {
        std::vector<std::string> volumeParameters;  // decibels
        std::string pitchParameter;                 // empty: pitch 1
    };

    void AddGroup(const std::string& name, Group group) { groups_[name] = std::move(group); }
    [[nodiscard]] bool HasGroup(const std::string& name) const { return groups_.contains(name); }

    // Setting a parameter stops its glide.
    void SetFloat(const std::string& name, float value);
    // The parameter's value, nothing when it was never set.
    [[nodiscard]] std::optional<float> GetFloat(const std::string& name) const;
    // Moves the parameter in a straight line to `value` over `seconds`
    // (at once when seconds <= 0); from 0 when it was never set.
    void MoveFloat(const std::string& name, float value, float seconds);
    void Step(float seconds);

    // An unknown group, or no group, plays at gain 1 and pitch 1.
    [[nodiscard]] float GainOf(const std::string& group) const;
    [[nodiscard]] float PitchOf(const std::string& group) const;

    // 20 log10: -80 dB is silent for every purpose here.
    [[nodiscard]] static float DecibelsToAmplitude(float decibels);

private:
    struct Glide {
        float from = 0.0f;
        float to = 0.0f;
        float seconds = 0.0f;
        float elapsed = 0.0f;
    };
    std::map<std::string, float> parameters_;
    std::map<std::string, Glide> glides_;
    std::map<std::string, Group> groups_;
};

}  // namespace engine
