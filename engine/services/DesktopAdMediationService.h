// The mediation service on a desktop, where no ad network exists: it behaves like one. Loads
// finish after a short delay (or fail, or find no fill, as its settings say), shown ads are the
// game's own house ads drawn by a presenter, and shown, hidden, reward and revenue callbacks
// come as a network sends them. Without a presenter (headless runs) a shown ad is watched to its
// end at once unless the settings close it early. Every callback is delivered from Update, never
// from inside the call that caused it.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/services/IAdMediationService.h"
#include "engine/services/IHouseAdPresenter.h"

namespace engine {

struct DesktopAdMediationSettings {
    float loadDelaySeconds = 0.5f;
    // Every load fails with a network error.
    bool failLoads = false;
    // Every load answers that no ad is available.
    bool noFill = false;
    // Headless only: a shown ad is closed before its end.
    bool closeEarly = false;
    // How long a house interstitial and a house rewarded video run, in real seconds.
    float interstitialSeconds = 5.0f;
    float rewardedSeconds = 15.0f;
};

class DesktopAdMediationService final : public IAdMediationService {
public:
    static constexpr int NetworkErrorCode = -1009;
    static constexpr int NoFillErrorCode = 204;
    static constexpr int NotReadyErrorCode = -24;
    static constexpr double ImpressionRevenue = 0.001;

    explicit DesktopAdMediationService(DesktopAdMediationSettings settings = {})
        : settings_(settings) {}

    void SetSettings(const DesktopAdMediationSettings& settings) { settings_ = settings; }
    [[nodiscard]] const DesktopAdMediationSettings& Settings() const { return settings_; }
    void SetPresenter(std::shared_ptr<IHouseAdPresenter> presenter) {
        presenter_ = std::move(presenter);
    }
    // Advances pending loads by realDeltaTime seconds and delivers what is due.
    void Update(float realDeltaTime) override;

    void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized_; }
    void SetDoNotSell(bool doNotSell) override { doNotSell_ = doNotSell; }
    void SetHasUserConsent(bool consent) override { consent_ = consent; }
    [[nodiscard]] bool HasUserConsent() const { return consent_; }

    void CreateAdView(AdFormat format, const std::string& unit, AdViewPosition position) override;
    void SetAdViewExtraParameter(AdFormat format, const std::string& unit, const std::string& key,
                                 const std::string& value) override;
    void SetBannerBackgroundColor(const std::string&, float, float, float, float) override {}
    void ShowAdView(AdFormat format, const std::string& unit) override;
    void HideAdView(AdFormat format, const std::string& unit) override;
    void DestroyAdView(AdFormat format, const std::string& unit) override;

    void LoadFullscreen(AdFormat format, const std::string& unit) override;
    bool IsFullscreenReady(AdFormat format, const std::string& unit) const override;
    void ShowFullscreen(AdFormat format, const std::string& unit) override;

    // What a test or the developer menu may read.
    [[nodiscard]] std::string ExtraParameter(const std::string& unit, const std::string& key) const;
    [[nodiscard]] int LoadsRequested() const { return loadsRequested_; }
    // Drops the network's initialisation, as a network that lost its session does.
    void DropInitialization() { initialized_ = false; }

private:
    struct Key {
        AdFormat format;
        std::string unit;
        auto operator<=>(const Key&) const = default;
    };
    struct PendingLoad {
        Key key;
        float remaining;
    };

    void Post(std::function<void()> action) { posted_.push_back(std::move(action)); }
    void FinishLoad(const Key& key);
    void Closed(const Key& key, bool watchedToEnd);

    DesktopAdMediationSettings settings_;
    std::shared_ptr<IHouseAdPresenter> presenter_;
    std::string sdkKey_;
    bool initialized_ = false;
    bool initPending_ = false;
    bool doNotSell_ = false;
    bool consent_ = false;
    std::deque<PendingLoad> loads_;
    std::set<Key> ready_;
    std::map<Key, AdViewPosition> views_;
    std::map<std::string, std::map<std::string, std::string>> extras_;
    std::deque<std::function<void()>> posted_;
    int loadsRequested_ = 0;
};

}  // namespace engine
