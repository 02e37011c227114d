// The handlers as the monetization system asks them to show ads.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "commons/monetization/Ads/AdContexts.h"

namespace korvel::Commons::Monetization::Ads {

class IBannerAd {
public:
    virtual ~IBannerAd() = default;
    [[nodiscard]] virtual const std::vector<std::string>& Units() const = 0;
    virtual void SetBannerSettings(int bannerRefreshRate, const BannerContext& context) = 0;
    [[nodiscard]] virtual bool IsBeingDisplayed(const std::string& unit) const = 0;
    [[nodiscard]] virtual bool IsAvailable(const std::string& unit) const = 0;
    virtual void Reload() = 0;
    virtual void LoadIfNotLoaded(const std::string& unit) = 0;
    virtual void Show(const std::string& unit) = 0;
    virtual void Hide(const std::string& unit) = 0;
};

class IMrecAd {
public:
    virtual ~IMrecAd() = default;
    [[nodiscard]] virtual const std::vector<std::string>& Units() const = 0;
    virtual void SetMrecSettings(int mrecRefreshRate, const MrecContext& context) = 0;
    [[nodiscard]] virtual bool IsBeingDisplayed(const std::string& unit) const = 0;
    [[nodiscard]] virtual bool IsAvailable(const std::string& unit) const = 0;
    virtual void Reload() = 0;
    virtual void LoadIfNotLoaded(const std::string& unit) = 0;
    virtual void Show(const std::string& unit) = 0;
    virtual void Hide(const std::string& unit) = 0;
};

class IVideoAd {
public:
    virtual ~IVideoAd() = default;
    [[nodiscard]] virtual const std::vector<std::string>& Units() const = 0;
    [[nodiscard]] virtual bool IsAvailable(const std::string& unit) const = 0;
    // onResponse is called exactly once: true when the ad was seen to its end (an
    // interstitial closed after display, a rewarded video granted its reward).
    virtual void Show(const std::string& unit, std::function<void(bool)> onResponse) = 0;
};

}  // namespace korvel::Commons::Monetization::Ads
