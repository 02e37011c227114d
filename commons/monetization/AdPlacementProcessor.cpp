// Showing, retrying and hiding by placement.
#include "commons/monetization/AdPlacementProcessor.h"

#include <stdexcept>

#include "commons/utilities/Timer/SupportTimerUtility.h"
#include "engine/core/Debug.h"

namespace korvel::Commons::Monetization {

using Ads::IVideoAd;

// Resolves a placement to its settings row and ad unit, then shows, retries or hides the ad.
// Process passes through Find and Show, which branches by format: banners and MRECs answer before
// the call returns, while videos answer through callbacks that may run much later. Those callbacks
// and the retry timer hold a weak reference to self_ instead of a bare pointer, so they can tell
// when the processor is gone. One pending flag per video format and one expected timer id keep
// overlapping requests and outdated timers from interfering.
AdPlacementProcessor::AdPlacementProcessor(AdPlacementProcessorSettings settings,
                                           IAdSupport* adSupport, IMonetizationAnalytics* analytics,
                                           Counters counters)
    : settings_(std::move(settings)),
      adSupport_(adSupport),
      analytics_(analytics),
      counters_(std::move(counters)) {}

// Clearing the pointee matters when a callback has already locked self_ and so keeps the shared
// block alive: its second test, on the inner pointer, then sees null. Callbacks that lock later
// find the weak reference expired.
AdPlacementProcessor::~AdPlacementProcessor() {
    *self_ = nullptr;
}

// The first matching row wins if the settings list a placement twice. The pointer refers into
// settings_, which the processor owns.
const PlacementEntry* AdPlacementProcessor::Find(AttributionAdPlacementType placement) const {
    for (const auto& entry : settings_.placementMap) {
        if (entry.type == placement) {
            return &entry;
        }
    }
    return nullptr;
}

const std::string* AdPlacementProcessor::Unit(const PlacementEntry& entry) const {
    if (!adSupport_) {
        return nullptr;
    }
    const auto& units = adSupport_->AdUnits();
    const std::vector<std::string>* list = nullptr;
    switch (entry.adType) {
        case AdType::Banner:
            list = &units.bannerAdUnits;
            break;
        case AdType::Mrec:
            list = &units.mrecAdUnits;
            break;
        case AdType::Interstitial:
            list = &units.interstitialAdUnits;
            break;
        case AdType::RewardedVideo:
            list = &units.rewardedAdUnits;
            break;
    }
    // The sign is tested before the cast, since -1 as size_t would become a huge number. With two
    // units in the list, indexes 0 and 1 give a unit, while -1 and 2 give null.
    if (entry.adUnitIndex < 0 || static_cast<size_t>(entry.adUnitIndex) >= list->size()) {
        return nullptr;
    }
    return &(*list)[static_cast<size_t>(entry.adUnitIndex)];
}

void AdPlacementProcessor::Process(AttributionAdPlacementType placement,
                                   std::function<void(bool)> onDone) {
    const auto* entry = Find(placement);
    if (entry == nullptr) {
        // The caller still hears its answer; the fault is in the settings.
        engine::Debug::LogError("[AdPlacement Processor] There is no ad type for the placement " +
                                PlacementName(placement));
        if (onDone) {
            onDone(false);
        }
        return;
    }
    Show(*entry, std::move(onDone));
}

void AdPlacementProcessor::Show(const PlacementEntry& entry, std::function<void(bool)> onDone) {
    const auto* unit = Unit(entry);
    auto* ads = adSupport_ ? adSupport_->AdSystem() : nullptr;
    if (unit == nullptr || ads == nullptr) {
        if (onDone) {
            onDone(false);
        }
        return;
    }
    if (entry.adType == AdType::Banner || entry.adType == AdType::Mrec) {
        ShowPersistent(entry, *unit, onDone);
    } else {
        ShowVideo(entry, *unit, std::move(onDone));
    }
}

void AdPlacementProcessor::ShowPersistent(const PlacementEntry& entry, const std::string& unit,
                                          const std::function<void(bool)>& onDone) {
    auto* ads = adSupport_->AdSystem();
    bool shown = false;
    if (entry.adType == AdType::Banner) {
        if (auto* banner = ads->Banner()) {
            if (banner->IsAvailable(unit)) {
                banner->Show(unit);
                shown = true;
                if (counters_.bannerShown) {
                    counters_.bannerShown();
                }
            } else {
                // An ad that isn't loaded answers false now, but the load is requested so that a
                // later attempt may find it ready.
                banner->LoadIfNotLoaded(unit);
            }
        }
    } else if (auto* mrec = ads->Mrec()) {
        if (mrec->IsAvailable(unit)) {
            mrec->Show(unit);
            shown = true;
            if (counters_.mrecShown) {
                counters_.mrecShown();
            }
        } else {
            mrec->LoadIfNotLoaded(unit);
        }
    }
    if (onDone) {
        onDone(shown);
    }
}

void AdPlacementProcessor::ShowVideo(const PlacementEntry& entry, const std::string& unit,
                                     std::function<void(bool)> onDone) {
    const bool interstitial = entry.adType == AdType::Interstitial;
    auto* ads = adSupport_->AdSystem();
    auto* endpoint = adSupport_->CurrentProvider();
    IVideoAd* video = interstitial ? ads->Interstitial() : ads->RewardedAd();
    // A reference to the flag of this format, so a waiting interstitial does not block a rewarded
    // video, nor the reverse.
    bool& pending = interstitial ? interstitialPending_ : rewardedPending_;
    const bool ready = endpoint != nullptr && video != nullptr &&
                       (interstitial ? endpoint->CheckInterstitialAvailability(unit)
                                     : endpoint->CheckRewardedAvailability(unit));
    // A request while one of the same kind waits is refused: replacing the waiting one would
    // leave its caller without an answer.
    if (!ready || pending) {
        if (onDone) {
            onDone(false);
        }
        return;
    }
    // Set before the overlay is requested, so a second request of the same format is refused
    // during the countdown as well as during playback. Each path that ends the request while the
    // processor lives has to clear it, or that format stays refused.
    pending = true;
    std::weak_ptr<AdPlacementProcessor*> weak = self_;
    const auto type = entry.type;
    // The unit is captured by value because this may run after the ad unit lists or the caller's
    // string have gone. The flag is chosen again from the live processor for the same reason: the
    // reference above would dangle once the processor is destroyed.
    auto afterOverlay = [weak, type, unit, interstitial,
                         onDone = std::move(onDone)](bool countdownEnded) mutable {
        auto self = weak.lock();
        if (!self || !*self) {
            if (onDone) {
                onDone(false);
            }
            return;
        }
        auto& processor = **self;
        // A cancelled countdown plays no ad, and its caller still hears its answer.
        if (!countdownEnded) {
            (interstitial ? processor.interstitialPending_ : processor.rewardedPending_) = false;
            if (onDone) {
                onDone(false);
            }
            return;
        }
        if (processor.analytics_) {
            processor.analytics_->LogAdStarted(type);
        }
        // The ad system is fetched anew, as the overlay may have taken a while and the earlier
        // pointer may no longer hold.
        auto* system = processor.adSupport_ ? processor.adSupport_->AdSystem() : nullptr;
        IVideoAd* handler = system == nullptr ? nullptr
                            : interstitial    ? system->Interstitial()
                                              : system->RewardedAd();
        // Ends the request, whatever the result. If the processor died during playback, its
        // cleanup is skipped but the caller still gets the real result. The pending flag is
        // cleared before onDone, so the caller may ask for another video of the same format from
        // inside its callback.
        auto respond = [weak, interstitial, onDone = std::move(onDone)](bool result) {
            if (auto s = weak.lock(); s && *s) {
                auto& p = **s;
                if (p.ui_) {
                    p.ui_->HideOverlay();
                }
                auto& counter =
                    interstitial ? p.counters_.interstitialWatched : p.counters_.rewardedWatched;
                if (counter) {
                    counter();
                }
                (interstitial ? p.interstitialPending_ : p.rewardedPending_) = false;
            }
            if (onDone) {
                onDone(result);
            }
        };
        if (handler == nullptr) {
            respond(false);
            return;
        }
        handler->Show(unit, std::move(respond));
    };
    // Without a UI there is no countdown to wait for, so the request goes on at once as if one had
    // ended.
    if (ui_ == nullptr) {
        afterOverlay(true);
        return;
    }
    ui_->ShowOverlay(std::move(afterOverlay), entry.showCountdown);
}

bool AdPlacementProcessor::IsPlacementAvailable(AttributionAdPlacementType placement) const {
    const auto* entry = Find(placement);
    if (entry == nullptr) {
        return false;
    }
    const auto* unit = Unit(*entry);
    auto* ads = adSupport_ ? adSupport_->AdSystem() : nullptr;
    if (unit == nullptr || ads == nullptr) {
        return false;
    }
    switch (entry->adType) {
        case AdType::Banner:
            return ads->Banner() != nullptr && ads->Banner()->IsAvailable(*unit);
        case AdType::Mrec:
            return ads->Mrec() != nullptr && ads->Mrec()->IsAvailable(*unit);
        case AdType::Interstitial:
            return adSupport_->CurrentProvider()->CheckInterstitialAvailability(*unit);
        case AdType::RewardedVideo:
            return adSupport_->CurrentProvider()->CheckRewardedAvailability(*unit);
    }
    return false;
}

bool AdPlacementProcessor::IsWaitingToRetry(AttributionAdPlacementType placement) const {
    for (const auto& entry : retryList_) {
        if (entry.type == placement) {
            return true;
        }
    }
    return false;
}

// Only banners are retried; an MREC that fails is ignored here. A failure queues the row once, and
// a repeat while it waits does not restart the delay. A success with other banners still queued
// starts a fresh delay for them.
void AdPlacementProcessor::MarkPersistentDisplayState(AttributionAdPlacementType placement,
                                                      bool hasSucceeded) {
    const auto* entry = Find(placement);
    if (entry == nullptr || entry->adType != AdType::Banner) {
        return;
    }
    if (!hasSucceeded) {
        if (IsWaitingToRetry(placement)) {
            return;
        }
        retryList_.push_back(*entry);
        ArmRetry();
    } else if (!retryList_.empty()) {
        ArmRetry();
    }
}

void AdPlacementProcessor::ArmRetry() {
    auto* driver = Utility::Timer::SupportTimerUtility::Instance();
    if (driver == nullptr) {
        return;
    }
    std::weak_ptr<AdPlacementProcessor*> weak = self_;
    // Overwriting the id retires any earlier timer: it may still fire, but OnRetry ignores an id
    // that isn't the latest. With no timer driver, queued rows simply stay queued.
    expectedRetryId_ = driver->RegisterScaleIndependentTimer(
        settings_.FailedPersistentAdRetryDelay, Utility::Timer::CountdownScope::Game,
        [weak](const std::string& id) {
            if (auto self = weak.lock(); self && *self) {
                (*self)->OnRetry(id);
            }
        });
}

void AdPlacementProcessor::OnRetry(const std::string& id) {
    if (id != expectedRetryId_ || retryList_.empty()) {
        return;
    }
    // One row is tried per firing, copied and removed before Show. If it were still queued, a
    // failure would take the already waiting exit in MarkPersistentDisplayState and arm no new
    // timer. For a queue of A and B, A is tried; if it fails, the queue becomes B, A and a new
    // delay starts.
    const auto entry = retryList_.front();
    retryList_.erase(retryList_.begin());
    std::weak_ptr<AdPlacementProcessor*> weak = self_;
    Show(entry, [weak, type = entry.type](bool ok) {
        if (!ok) {
            if (auto self = weak.lock(); self && *self) {
                (*self)->MarkPersistentDisplayState(type, false);
            }
        }
    });
}

void AdPlacementProcessor::Hide(AttributionAdPlacementType placement) {
    const auto* entry = Find(placement);
    if (entry == nullptr) {
        return;
    }
    if (entry->adType != AdType::Banner && entry->adType != AdType::Mrec) {
        throw std::invalid_argument("[AdPlacement Processor] Placement " +
                                    PlacementName(placement) +
                                    " is neither a banner nor an MREC and cannot be hidden");
    }
    const auto* unit = Unit(*entry);
    auto* ads = adSupport_ ? adSupport_->AdSystem() : nullptr;
    if (unit != nullptr && ads != nullptr) {
        if (entry->adType == AdType::Banner && ads->Banner() != nullptr) {
            ads->Banner()->Hide(*unit);
        } else if (entry->adType == AdType::Mrec && ads->Mrec() != nullptr) {
            ads->Mrec()->Hide(*unit);
        }
    }
    // Also drops a waiting retry, even when there was no unit or ad system to hide with, so a
    // hidden banner is not brought back by the timer.
    std::erase_if(retryList_, [&](const PlacementEntry& e) { return e.type == placement; });
}

}  // namespace korvel::Commons::Monetization
