// Loads, house-ad shows and callbacks of the desktop mediation service.
#include "engine/services/DesktopAdMediationService.h"

namespace engine {

namespace {
// Simulates an ad network with two queues: loads counting down, and posted actions. Requests only
// add to these queues, and Update works through them once a frame: initialisation first, then
// posted actions, then loads that have run out. A successful load marks its format and unit as
// ready; ShowFullscreen uses up that mark and posts the display and revenue events, and Closed
// ends the show. Nothing is reported unless Update keeps being called.
const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::Mrec:
            return "MREC";
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
    }
    return "";
}
}  // namespace

// Only sets a flag, so repeated calls before the next Update raise one event. It also restores the
// state after DropInitialization.
void DesktopAdMediationService::InitializeSdk() {
    initPending_ = true;
}

void DesktopAdMediationService::Update(float realDeltaTime) {
    if (initPending_) {
        // Cleared before the event, so a handler that calls InitializeSdk again is served by the
        // next Update.
        initPending_ = false;
        initialized_ = true;
        OnSdkInitialized.Raise();
    }
    // Callbacks raised here may post or load more; those wait for the next frame.
    auto posted = std::move(posted_);
    posted_.clear();
    for (auto& action : posted) {
        action();
    }
    // Due loads are set aside and loads_ is replaced before any event is raised, since a handler
    // may request another load, and adding to loads_ while walking it would break the loop. With a
    // 0.5 s delay and 0.25 s frames, a load finishes on its second countdown.
    std::deque<PendingLoad> still;
    std::deque<Key> due;
    for (auto& load : loads_) {
        load.remaining -= realDeltaTime;
        if (load.remaining <= 0.0f) {
            due.push_back(load.key);
        } else {
            still.push_back(load);
        }
    }
    loads_ = std::move(still);
    for (const auto& key : due) {
        FinishLoad(key);
    }
}

// The settings are read when the load ends, so a change affects loads already under way, though
// not their delay. failLoads wins over noFill.
void DesktopAdMediationService::FinishLoad(const Key& key) {
    if (settings_.failLoads) {
        OnAdLoadFailed.Raise(key.format, key.unit, NetworkErrorCode);
    } else if (settings_.noFill) {
        OnAdLoadFailed.Raise(key.format, key.unit, NoFillErrorCode);
    } else {
        // Marked before the event, so a handler can show the ad at once. Loading the same key
        // twice still leaves one mark.
        ready_.insert(key);
        OnAdLoaded.Raise(key.format, key.unit);
    }
}

void DesktopAdMediationService::CreateAdView(AdFormat format, const std::string& unit,
                                             AdViewPosition position) {
    views_[{format, unit}] = position;
    ++loadsRequested_;
    loads_.push_back({{format, unit}, settings_.loadDelaySeconds});
}

// The format is ignored: parameters are kept by unit, and a later value replaces the earlier one.
void DesktopAdMediationService::SetAdViewExtraParameter(AdFormat, const std::string& unit,
                                                        const std::string& key,
                                                        const std::string& value) {
    extras_[unit][key] = value;
}

// An unknown unit or key gives an empty string, and looking it up adds no entry.
std::string DesktopAdMediationService::ExtraParameter(const std::string& unit,
                                                      const std::string& key) const {
    auto found = extras_.find(unit);
    if (found == extras_.end()) {
        return {};
    }
    auto value = found->second.find(key);
    return value == found->second.end() ? std::string() : value->second;
}

void DesktopAdMediationService::ShowAdView(AdFormat format, const std::string& unit) {
    const Key key{format, unit};
    const auto view = views_.find(key);
    if (presenter_ && view != views_.end()) {
        presenter_->SetStripVisible(format, unit, view->second, true);
    }
    // Posted even without a presenter, so headless runs get revenue too. The key is captured by
    // value because the action runs after this call has returned.
    Post([this, key] {
        OnRevenuePaid.Raise(
            key.format, AdImpression{key.unit, "House", FormatName(key.format), ImpressionRevenue, ""});
    });
}

void DesktopAdMediationService::HideAdView(AdFormat format, const std::string& unit) {
    const auto view = views_.find({format, unit});
    if (presenter_ && view != views_.end()) {
        presenter_->SetStripVisible(format, unit, view->second, false);
    }
}

void DesktopAdMediationService::DestroyAdView(AdFormat format, const std::string& unit) {
    // Must come before the erase, as hiding looks up the strip's position in views_.
    HideAdView(format, unit);
    views_.erase({format, unit});
    ready_.erase({format, unit});
}

void DesktopAdMediationService::LoadFullscreen(AdFormat format, const std::string& unit) {
    ++loadsRequested_;
    loads_.push_back({{format, unit}, settings_.loadDelaySeconds});
}

bool DesktopAdMediationService::IsFullscreenReady(AdFormat format, const std::string& unit) const {
    return ready_.contains({format, unit});
}

void DesktopAdMediationService::ShowFullscreen(AdFormat format, const std::string& unit) {
    const Key key{format, unit};
    // Checks and uses up the mark in one step: one load pays for one show, and a second show
    // without a new load reports NotReadyErrorCode.
    if (ready_.erase(key) == 0) {
        Post([this, key] { OnAdDisplayFailed.Raise(key.format, key.unit, NotReadyErrorCode); });
        return;
    }
    Post([this, key] {
        OnAdDisplayed.Raise(key.format, key.unit);
        OnRevenuePaid.Raise(
            key.format, AdImpression{key.unit, "House", FormatName(key.format), ImpressionRevenue, ""});
        if (presenter_) {
            const float seconds = key.format == AdFormat::Rewarded ? settings_.rewardedSeconds
                                                                   : settings_.interstitialSeconds;
            presenter_->PresentFullscreen(key.format, key.unit, seconds,
                                          [this, key](bool watched) {
                                              // Posted again, so that closing is reported from
                                              // Update whenever the presenter calls back. Without
                                              // a presenter, Closed can run directly, being inside
                                              // Update already.
                                              Post([this, key, watched] { Closed(key, watched); });
                                          });
        } else {
            Closed(key, !settings_.closeEarly);
        }
    });
}

// The reward comes before the hidden event, so a handler of the latter already knows whether it
// was earned. Other formats, or a video cut short, only report hidden.
void DesktopAdMediationService::Closed(const Key& key, bool watchedToEnd) {
    if (key.format == AdFormat::Rewarded && watchedToEnd) {
        OnRewardReceived.Raise(key.unit, "Reward", 1);
    }
    OnAdHidden.Raise(key.format, key.unit);
}

}  // namespace engine
