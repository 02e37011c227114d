// A tutorial control with the game's animations, indicators and player
// actions that records every call and keeps the waits, for tests and for a
// game run without a UI.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "commons/ftue/RecordingFtueControl.h"
#include "game/Gameflow/FtueFlow/Domain/EnumNames.h"
#include "game/Gameflow/FtueFlow/Interfaces/IPlovetsFtueControl.h"

namespace korvel::Plovets::Gameflow::FtueFlow {

class RecordingPlovetsFtueControl final : public korvel::Commons::Ftue::RecordingFtueControl,
                                          public Interfaces::IPlovetsFtueControl {
public:
    void PlayFtueUiAnimation(Domain::FtueAnimationTypes animation) override {
        Note("PlayFtueUiAnimation " + Domain::NameOf(Domain::FtueAnimationTypeNames, animation));
    }
    void HideFtueUiAnimation(Domain::FtueAnimationTypes animation) override {
        Note("HideFtueUiAnimation " + Domain::NameOf(Domain::FtueAnimationTypeNames, animation));
    }
    void AwaitUserAction(Domain::FtueUserActionTypes action, std::function<void()> done) override {
        Note("AwaitUserAction " + Domain::NameOf(Domain::FtueUserActionTypeNames, action));
        awaits_[action] = std::move(done);
    }
    void DisplayFtueIndicator(const std::string& id) override { Note("DisplayFtueIndicator " + id); }
    void HideFtueIndicator(const std::string& id) override { Note("HideFtueIndicator " + id); }

    // The player does the action: its wait, if any, is called once.
    void PerformUserAction(Domain::FtueUserActionTypes action) {
        const auto it = awaits_.find(action);
        if (it == awaits_.end()) {
            return;
        }
        auto done = std::move(it->second);
        awaits_.erase(it);
        if (done) {
            done();
        }
    }

private:
    void Note(const std::string& call) { gameCalls_.push_back(call); }

public:
    // The game-side calls, in order, as "Operation value".
    const std::vector<std::string>& GameCalls() const { return gameCalls_; }

private:
    std::vector<std::string> gameCalls_;
    std::map<Domain::FtueUserActionTypes, std::function<void()>> awaits_;
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow
