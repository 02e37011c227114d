// One of the race panel's four faces: shown by activating its root, hidden by
// deactivating it and handing back whatever it took from the shared utility.
#pragma once

#include <memory>

#include "commons/fakeracesystem/Ui/FakeRaceUIUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace korvel::Commons::FakeRaceSystem::Ui {

class FakeRaceSubPanel {
public:
    virtual ~FakeRaceSubPanel() = default;

    engine::Handle<engine::GameObject> root;

    virtual void Initialize(std::shared_ptr<FakeRaceUIUtility> utility) {
        utility_ = std::move(utility);
    }
    void Show() {
        if (auto* r = root.Get())
            r->SetActive(true);
    }
    void Hide() {
        if (auto* r = root.Get())
            r->SetActive(false);
        OnPanelClosed();
    }
    [[nodiscard]] bool IsShown() const { return root.Get() != nullptr && root.Get()->activeSelf(); }
    // The pool chips the face shows now.
    [[nodiscard]] const FakeRaceUIUtility::Chips& RewardContainers() const { return rewardContainers_; }

protected:
    // Hands the face's pool chips back.
    virtual void OnPanelClosed() {
        if (utility_)
            utility_->ReturnPoolRewardContainer(rewardContainers_);
        rewardContainers_.clear();
    }

    std::shared_ptr<FakeRaceUIUtility> utility_;
    FakeRaceUIUtility::Chips rewardContainers_;
};

}  // namespace korvel::Commons::FakeRaceSystem::Ui
