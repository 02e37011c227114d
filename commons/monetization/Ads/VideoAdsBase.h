// What interstitials and rewarded videos share: loading, a queue of show requests per unit, one
// video on screen at a time, the game's audio silenced while it plays and a reload 3 s after it
// closed. Every show request is answered exactly once.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "commons/audio/IAudioSystem.h"
#include "commons/monetization/Ads/AdDisplays.h"
#include "commons/monetization/Ads/AdSubSystemBase.h"
#include "engine/core/Event.h"

namespace korvel::Commons::Monetization::Ads {

class VideoAdsBase : public AdSubSystemBase, public IVideoAd {
public:
    static constexpr float ReloadDelaySeconds = 3.0f;

    VideoAdsBase(std::vector<std::string> units, std::shared_ptr<Audio::IAudioSystem> audio)
        : AdSubSystemBase(std::move(units)), audio_(std::move(audio)) {}
    ~VideoAdsBase() override;

    // (unit, available)
    engine::Event<const std::string&, bool> OnUpdateAdAvailability;

    void StartBufferChain() override;
    // Leaving the ready state also answers, with false, every request still waiting for its
    // load: the loads of a dropped network never report back.
    void SetSystemReady(bool ready) override;
    [[nodiscard]] const std::vector<std::string>& Units() const override {
        return AdSubSystemBase::Units();
    }
    [[nodiscard]] bool IsAvailable(const std::string& unit) const override {
        return loadedUnits.contains(unit);
    }
    void Show(const std::string& unit, std::function<void(bool)> onResponse) override;
    void Load(const std::string& unit);
    [[nodiscard]] bool IsDisplaying() const { return !unitBeingDisplayed.empty(); }

protected:
    [[nodiscard]] virtual bool CheckAvailablity(const std::string& unit) = 0;
    virtual void RequestShow(const std::string& unit) = 0;
    virtual void RequestLoad(const std::string& unit) = 0;

    void HandleAdLoaded(const std::string& unit);
    void HandleLoadFailure(const std::string& unit, int errorCode);
    void HandleDisplayFailure(const std::string& unit, int errorCode);
    void QueueReload(const std::string& unit);
    // Answers the unit's oldest request; false when none was waiting.
    bool HandleCallback(const std::string& unit, bool result);
    [[nodiscard]] bool HasWaitingCallback(const std::string& unit) const {
        return responseCallbacks.contains(unit);
    }

    std::string unitBeingDisplayed;

private:
    void Play(const std::string& unit);
    void AnswerAll(const std::string& unit, bool result);
    void OnReloadCountdown();

    std::map<std::string, std::deque<std::function<void(bool)>>> responseCallbacks;
    std::set<std::string> awaitingPlay;
    std::deque<std::string> waitQueue;
    std::shared_ptr<Audio::IAudioSystem> audio_;
    // Lets a reload countdown that outlives the handler end quietly.
    std::shared_ptr<VideoAdsBase*> self_ = std::make_shared<VideoAdsBase*>(this);
};

}  // namespace korvel::Commons::Monetization::Ads
