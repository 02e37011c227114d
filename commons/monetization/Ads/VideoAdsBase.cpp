// Show requests, load results and reloads of the video handlers.
#include "commons/monetization/Ads/VideoAdsBase.h"

#include "commons/utilities/Timer/SupportTimerUtility.h"

namespace korvel::Commons::Monetization::Ads {

// Moves ad units from bufferingUnits to loadedUnits to unitBeingDisplayed and answers the show
// requests filed under them. Show files the callback first, then plays a loaded unit or parks it
// in awaitingPlay, where HandleAdLoaded or HandleLoadFailure picks it up. Derived handlers pass
// the network's results to the Handle methods and call QueueReload once a video has closed.
// Destruction nulls the pointer behind self_, which a pending reload countdown checks before it
// calls back.
VideoAdsBase::~VideoAdsBase() {
    *self_ = nullptr;
}

void VideoAdsBase::StartBufferChain() {
    for (const auto& unit : Units()) {
        RequestLoad(unit);
        bufferingUnits.insert(unit);
    }
}

void VideoAdsBase::SetSystemReady(bool ready) {
    AdSubSystemBase::SetSystemReady(ready);
    if (ready) {
        return;
    }
    // The set is moved to a local because an answered callback may call Show, which reads and
    // changes awaitingPlay while this loop runs.
    auto waiting = std::move(awaitingPlay);
    awaitingPlay.clear();
    for (const auto& unit : waiting) {
        AnswerAll(unit, false);
    }
}

void VideoAdsBase::Load(const std::string& unit) {
    if (bufferingUnits.contains(unit) || loadedUnits.contains(unit)) {
        return;
    }
    OnUpdateAdAvailability.Raise(unit, false);
    // Marked before the request goes out: HandleLoadFailure ignores units that are not buffering,
    // so a failure reported from inside RequestLoad would otherwise be lost.
    bufferingUnits.insert(unit);
    RequestLoad(unit);
}

void VideoAdsBase::Show(const std::string& unit, std::function<void(bool)> onResponse) {
    if (!isSystemReady) {
        if (onResponse) {
            onResponse(false);
        }
        return;
    }
    // A request already waiting for its load counts as playing: a second one would sit in the
    // queue behind it and never be answered.
    if (!unitBeingDisplayed.empty() || !awaitingPlay.empty()) {
        Log("Double play attempt detected with " + unit);
        if (onResponse) {
            onResponse(false);
        }
        return;
    }
    // Filed before Play or Load, since both can lead to an answer before they return. An empty
    // callback is filed too and is skipped when its turn comes.
    responseCallbacks[unit].push_back(std::move(onResponse));
    if (loadedUnits.contains(unit)) {
        Log(unit + " is already loaded, playing now.");
        Play(unit);
    } else {
        Log(unit + " is not loaded, adding to play queue and loading.");
        // Parked before Load so that a result arriving at once finds the request. If the unit is
        // already buffering, Load does nothing and the request waits for the load under way.
        awaitingPlay.insert(unit);
        Load(unit);
    }
}

void VideoAdsBase::Play(const std::string& unit) {
    loadedUnits.erase(unit);
    unitBeingDisplayed = unit;
    // Checked before the audio is silenced, so this refusal has no audio to restore. The unit has
    // already left loadedUnits, so the next Show loads it afresh.
    if (!CheckAvailablity(unit)) {
        Log("Ad not available at play.");
        unitBeingDisplayed.clear();
        AnswerAll(unit, false);
        return;
    }
    if (audio_) {
        audio_->DeactivateAudioSystem();
    }
    RequestShow(unit);
}

void VideoAdsBase::HandleAdLoaded(const std::string& unit) {
    OnUpdateAdAvailability.Raise(unit, true);
    Report("_BUFFER_SUCCESS");
    bufferingUnits.erase(unit);
    // A unit with a waiting request goes straight to Play and never enters loadedUnits.
    if (awaitingPlay.erase(unit) > 0) {
        Play(unit);
    } else {
        loadedUnits.insert(unit);
    }
}

void VideoAdsBase::HandleLoadFailure(const std::string& unit, int errorCode) {
    if (!bufferingUnits.contains(unit)) {
        return;
    }
    Report("_BUFFER_FAILURE", errorCode);
    OnUpdateAdAvailability.Raise(unit, false);
    // Erased before the answer: a callback that calls Show again needs Load to start a new
    // request, and Load skips units still marked as buffering.
    bufferingUnits.erase(unit);
    // A request waiting for this load would otherwise wait until some later load succeeds.
    if (awaitingPlay.erase(unit) > 0) {
        AnswerAll(unit, false);
    }
    RaiseError();
}

void VideoAdsBase::HandleDisplayFailure(const std::string& unit, int errorCode) {
    if (unit.empty() || unit != unitBeingDisplayed) {
        return;
    }
    Report("_SHOW_FAILURE", errorCode);
    unitBeingDisplayed.clear();
    // AnswerAll leaves the audio alone, unlike HandleCallback, so it is restored here, before the
    // callbacks run.
    if (audio_) {
        audio_->ReactivateAudioSystem();
    }
    AnswerAll(unit, false);
    RaiseError();
}

void VideoAdsBase::QueueReload(const std::string& unit) {
    OnUpdateAdAvailability.Raise(unit, false);
    // Countdowns carry no unit; each takes the front of this queue. If a closes at 0 s and b at 1
    // s, the countdown at 3 s loads a and the one at 4 s loads b.
    waitQueue.push_back(unit);
    auto* driver = Utility::Timer::SupportTimerUtility::Instance();
    // Without a timer driver the reload happens at once instead of after the delay.
    if (driver == nullptr) {
        OnReloadCountdown();
        return;
    }
    std::weak_ptr<VideoAdsBase*> weak = self_;
    driver->RegisterScaleIndependentTimer(ReloadDelaySeconds, Utility::Timer::CountdownScope::Game,
                                          [weak](const std::string&) {
                                              if (auto self = weak.lock(); self && *self) {
                                                  (*self)->OnReloadCountdown();
                                              }
                                          });
}

void VideoAdsBase::OnReloadCountdown() {
    if (waitQueue.empty()) {
        return;
    }
    const auto unit = waitQueue.front();
    waitQueue.pop_front();
    Load(unit);
}

bool VideoAdsBase::HandleCallback(const std::string& unit, bool result) {
    auto found = responseCallbacks.find(unit);
    if (found == responseCallbacks.end() || found->second.empty()) {
        return false;
    }
    // The callback is taken out of the queue before it runs, because it may call Show and add to
    // responseCallbacks. An emptied queue is erased so that HasWaitingCallback turns false.
    auto callback = std::move(found->second.front());
    found->second.pop_front();
    if (found->second.empty()) {
        responseCallbacks.erase(found);
    }
    if (audio_) {
        audio_->ReactivateAudioSystem();
    }
    if (callback) {
        callback(result);
    }
    return true;
}

void VideoAdsBase::AnswerAll(const std::string& unit, bool result) {
    auto found = responseCallbacks.find(unit);
    if (found == responseCallbacks.end()) {
        return;
    }
    auto callbacks = std::move(found->second);
    responseCallbacks.erase(found);
    for (auto& callback : callbacks) {
        if (callback) {
            callback(result);
        }
    }
}

}  // namespace korvel::Commons::Monetization::Ads
