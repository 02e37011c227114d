// One interstitial cooldown shared by every placement that interrupts play: in a level it waits
// from the level's start (or the last sharing ad), in the bookstore from the bookstore's entry,
// and time already spent on the other side counts toward the wait, never below the minimum.
#pragma once

#include <functional>
#include <memory>

namespace korvel::Plovets::Monetization {

class SharedCooldownChecker {
public:
    struct Settings {
        int cooldownForInterstitialHome = 60;
        int minCooldownForInterstitialHome = 20;
        int cooldownForInterstitialLevel = 90;
        int minCooldownForInterstitialLevel = 30;

        template <class V>
        void Fields(V& v) {
            v("cooldownForInterstitialHome", cooldownForInterstitialHome);
            v("minCooldownForInterstitialHome", minCooldownForInterstitialHome);
            v("cooldownForInterstitialLevel", cooldownForInterstitialLevel);
            v("minCooldownForInterstitialLevel", minCooldownForInterstitialLevel);
        }
    };

    // now reads game seconds; levelCooldown gives the in-level cooldown, which the during-phase
    // rule may shorten once the player is far enough.
    SharedCooldownChecker(Settings settings, std::function<float()> now,
                          std::function<int()> levelCooldown)
        : settings_(settings), now_(std::move(now)), levelCooldown_(std::move(levelCooldown)) {}

    void Init() {
        const float now = Now();
        nextAdForLevel = now + static_cast<float>(CooldownForInterstitialInLevel());
        nextAdForMeta = now + static_cast<float>(settings_.cooldownForInterstitialHome);
    }
    void EnteredLevel() {
        if (inLevel) {
            return;
        }
        const float now = Now();
        inLevel = true;
        levelEnterTime = now;
        const float e = now - metaEnterTime;
        const auto c = static_cast<float>(CooldownForInterstitialInLevel());
        const auto m = static_cast<float>(GetMinCooldownForInterstitialInLevel());
        nextAdForLevel = isFirst || e < c ? Clamp(now + c - e, now + m, now + c) : now + m;
    }
    void EnteredMetaScene() {
        const float now = Now();
        inLevel = false;
        const float d = now - levelEnterTime;
        const auto h = static_cast<float>(settings_.cooldownForInterstitialHome);
        const auto n = static_cast<float>(settings_.minCooldownForInterstitialHome);
        if (isFirst) {
            nextAdForMeta = Clamp(now + h - d, now + n, now + h);
            return;
        }
        metaEnterTime = now;
        nextAdForMeta = d >= h ? now + n : Clamp(now + h - d, now + n, now + h);
    }
    void ResetRule() {
        const float now = Now();
        isFirst = false;
        if (inLevel) {
            levelEnterTime = now;
            nextAdForLevel = now + static_cast<float>(CooldownForInterstitialInLevel());
        } else {
            metaEnterTime = now;
            nextAdForMeta = now + static_cast<float>(settings_.cooldownForInterstitialHome);
        }
    }
    [[nodiscard]] bool CanIShowAd() const {
        return Now() >= (inLevel ? nextAdForLevel : nextAdForMeta);
    }
    [[nodiscard]] int CooldownForInterstitialInLevel() const {
        return levelCooldown_ ? levelCooldown_() : settings_.cooldownForInterstitialLevel;
    }
    [[nodiscard]] int GetMinCooldownForInterstitialInLevel() const {
        return settings_.minCooldownForInterstitialLevel;
    }
    [[nodiscard]] const Settings& Values() const { return settings_; }

    bool isFirst = true;
    bool inLevel = false;
    float levelEnterTime = 0.0f;
    float metaEnterTime = 0.0f;
    float nextAdForLevel = 0.0f;
    float nextAdForMeta = 0.0f;

private:
    // lo when v < lo, else the smaller of v and hi: a minimum above the cooldown wins.
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v < hi ? v : hi); }
    [[nodiscard]] float Now() const { return now_ ? now_() : 0.0f; }

    Settings settings_;
    std::function<float()> now_;
    std::function<int()> levelCooldown_;
};

}  // namespace korvel::Plovets::Monetization
