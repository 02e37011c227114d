// A tutorial control that records what the tutorial asks of the UI, in
// order, and keeps the input listeners, so a test (or the game, until its
// tutorial view exists) can run every command and report input back.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "commons/ftue/IFtueControl.h"

namespace korvel::Commons::Ftue {

// Keeps a log of requests and a map of listeners in place of a real view. Most operations only
// append a line to calls_ through Record; entering or leaving the tutorial state also flips a
// flag. Input travels the other way: ListenToInputId stores a callback under its id, and
// HandleButtonCommand, called by whoever plays the user, takes that callback out of the map and
// runs it. Each registration therefore hears at most one input, and the target must be armed again
// for the next.
class RecordingFtueControl : public virtual IFtueControl {
public:
    // Every call as "Operation" or "Operation id".
    const std::vector<std::string>& Calls() const { return calls_; }
    // Empties the log only; armed listeners and the tutorial state flag stay as they are.
    void ClearCalls() { calls_.clear(); }
    bool InFtueState() const { return inFtueState_; }
    bool IsListening(const std::string& id) const { return listeners_.count(id) != 0; }

    void ActivateFtueState() override {
        inFtueState_ = true;
        Record("ActivateFtueState");
    }
    void DeactivateFtueState() override {
        inFtueState_ = false;
        Record("DeactivateFtueState");
    }
    void DisplayUiGroup(const std::string& id) override { Record("DisplayUiGroup", id); }
    void HideUiGroup(const std::string& id) override { Record("HideUiGroup", id); }
    void ListenToInputId(const std::string& id, InputReceived inputReceived) override {
        Record("ListenToInputId", id);
        // A second registration for the same id replaces the first, whose callback is then dropped
        // without being called.
        listeners_[id] = std::move(inputReceived);
    }
    void RemoveListener(const std::string& id) override {
        Record("RemoveListener", id);
        // Erasing an id that has no listener does nothing, though the request is still logged.
        listeners_.erase(id);
    }
    // Input is not logged, so Calls() holds only what was asked of the UI.
    void HandleButtonCommand(const std::string& id) override {
        const auto it = listeners_.find(id);
        if (it == listeners_.end()) {
            return;
        }
        // The target is disarmed before its listener hears it.
        InputReceived listener = it->second;
        // The local copy keeps the callback alive past the erase. Erasing first also lets the
        // listener arm the same id again while it runs; erasing afterwards would delete that new
        // registration.
        listeners_.erase(it);
        listener(id);
    }
    void DisplayTarget(const std::string& id) override { Record("DisplayTarget", id); }
    void HideTarget(const std::string& id) override { Record("HideTarget", id); }
    void SetButtonGroupInteractable(const std::string& id) override {
        Record("SetButtonGroupInteractable", id);
    }
    void SetButtonGroupNotInteractable(const std::string& id) override {
        Record("SetButtonGroupNotInteractable", id);
    }
    void SetTargetButtonInteractable(const std::string& id) override {
        Record("SetTargetButtonInteractable", id);
    }
    void SetTargetButtonNotInteractable(const std::string& id) override {
        Record("SetTargetButtonNotInteractable", id);
    }
    void ActivateFtueOverlay() override { Record("ActivateFtueOverlay"); }
    void HideFtueOverlay() override { Record("HideFtueOverlay"); }
    void MoveFtueTargetOverTheOverlay(const std::string& id) override {
        Record("MoveFtueTargetOverTheOverlay", id);
    }
    void RestoreFtueTargetUnderTheOverlay(const std::string& id) override {
        Record("RestoreFtueTargetUnderTheOverlay", id);
    }
    void SetTargetMeshRendererVisible(const std::string& id) override {
        Record("SetTargetMeshRendererVisible", id);
    }
    void SetTargetMeshRendererInvisible(const std::string& id) override {
        Record("SetTargetMeshRendererInvisible", id);
    }
    // Only logs the request; a test that wants the click to arrive must call HandleButtonCommand
    // itself.
    void ForceClickButton(const std::string& id) override { Record("ForceClickButton", id); }
    void FocusCameraAt(const std::string& id) override { Record("FocusCameraAt", id); }
    void ReleaseCamera() override { Record("ReleaseCamera"); }
    void ActivateCinematicOverlay() override { Record("ActivateCinematicOverlay"); }
    void HideCinematicOverlay() override { Record("HideCinematicOverlay"); }
    void ForceCoinGenerationReward() override { Record("ForceCoinGenerationReward"); }

private:
    void Record(const std::string& operation, const std::string& id = {}) {
        // Record("HideTarget", "shop") gives "HideTarget shop". An empty id gives the bare
        // operation name with no trailing space.
        calls_.push_back(id.empty() ? operation : operation + " " + id);
    }

    std::vector<std::string> calls_;
    std::map<std::string, InputReceived> listeners_;
    bool inFtueState_ = false;
};

}  // namespace korvel::Commons::Ftue
