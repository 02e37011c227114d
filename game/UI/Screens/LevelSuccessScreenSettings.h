// The success screen's timing and its celebration
// (assets/Settings/LevelSuccessScreenSettings.json): the pauses between the steps of the reward
// sequence in real seconds, how long the multiplier text takes to settle, and the particle bursts
// thrown from each side when the celebration shows and when the coins are multiplied.
#pragma once

#include <filesystem>

#include "engine/render/ParticleBurstSettings.h"

namespace korvel::Plovets::UI::Screens {

struct LevelSuccessScreenSettings {
    static constexpr const char* FileName = "LevelSuccessScreenSettings.json";

    float hammerEmergenceTime = 0.0f;
    float celebrationElementsEmergenceTime = 0.0f;
    float initialCurrencyEmergenceTime = 1.5f;
    float hammerSpawnDelayTime = 1.0f;
    float multiplierAnimationTime = 0.6f;
    engine::ParticleBurstSettings leftCelebrationBurst;
    engine::ParticleBurstSettings rightCelebrationBurst;
    engine::ParticleBurstSettings multiplierBurst;

    // Reads and checks the file: a missing or ill-typed field, a negative time or a bad burst
    // stops with a SettingsError naming the file and the field.
    static LevelSuccessScreenSettings Load(const std::filesystem::path& file);

    template <class V>
    void Fields(V& v) {
        v("hammerEmergenceTime", hammerEmergenceTime);
        v("celebrationElementsEmergenceTime", celebrationElementsEmergenceTime);
        v("initialCurrencyEmergenceTime", initialCurrencyEmergenceTime);
        v("hammerSpawnDelayTime", hammerSpawnDelayTime);
        v("multiplierAnimationTime", multiplierAnimationTime);
        v("leftCelebrationBurst", leftCelebrationBurst);
        v("rightCelebrationBurst", rightCelebrationBurst);
        v("multiplierBurst", multiplierBurst);
    }
};

}  // namespace korvel::Plovets::UI::Screens
