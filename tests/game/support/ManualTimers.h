// Game-time countdowns for unit tests that end only when the test ends them.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "commons/timersystem/ITimerSystem.h"

namespace game_test {

namespace Timers = korvel::Commons::TimerSystem;

// Stands in for the timer service with no clock behind it: RegisterTimer files the end callback
// under a fresh id, and End or EndAll runs it. Progress and seconds callbacks are discarded. The
// scale-independent and persistent kinds register nothing and return an empty id.
class ManualTimers final : public Timers::ITimerSystem {
public:
    std::string RegisterTimer(float duration, EndCallback callback, ProgressCallback,
                              SecondsCallback) override {
        const std::string id = "t" + std::to_string(++count_);
        durations[id] = duration;
        pending[id] = std::move(callback);
        return id;
    }
    std::string RegisterScaleIndependentTimer(float, EndCallback, ProgressCallback,
                                              SecondsCallback) override {
        return {};
    }
    std::string RegisterPersistentTimer(float, EndCallback, ProgressCallback, SecondsCallback,
                                        bool, bool) override {
        return {};
    }
    std::string RegisterPersistentTimer(const std::string&, float, EndCallback, ProgressCallback,
                                        SecondsCallback, bool, bool) override {
        return {};
    }
    float GetRemainingTimeOfPersistentTimer(const std::string&) const override { return -1.0f; }
    void PauseTimer(const std::string&) override {}
    void ResumeTimer(const std::string&) override {}
    void CancelTimer(const std::string& id) override { pending.erase(id); }

    // Ends a countdown as the service would; a cancelled one calls nobody.
    void End(const std::string& id) {
        auto found = pending.find(id);
        if (found != pending.end()) {
            // Moved out and erased before the call, so the callback can register or cancel timers,
            // or end this id again, without disturbing the map or running twice.
            auto callback = std::move(found->second);
            pending.erase(found);
            callback(id);
        }
    }

    // Ends every countdown still running.
    void EndAll() {
        // Taking the whole batch first means timers registered by a callback stay pending.
        // Callbacks run in text order of id, so t10 comes before t2.
        auto ended = std::move(pending);
        pending.clear();
        for (auto& [id, callback] : ended)
            callback(id);
    }

    // Entries stay after a timer ends or is cancelled, unlike those in pending.
    std::map<std::string, float> durations;
    std::map<std::string, EndCallback> pending;

private:
    int count_ = 0;
};

}  // namespace game_test
