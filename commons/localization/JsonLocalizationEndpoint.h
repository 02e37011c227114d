// Stand-in for the JSON localisation endpoint: started with the game, it
// holds no texts yet.
#pragma once

namespace korvel::Commons::Localization {

class JsonLocalizationEndpoint final {
public:
    JsonLocalizationEndpoint() = default;
    JsonLocalizationEndpoint(const JsonLocalizationEndpoint&) = delete;
    JsonLocalizationEndpoint& operator=(const JsonLocalizationEndpoint&) = delete;

    void Initialize() { initialized_ = true; }
    bool IsInitialized() const { return initialized_; }

private:
    bool initialized_ = false;
};

}  // namespace korvel::Commons::Localization
