// Asks the app store's in-app review at level-number milestones: the
// minimum level, then every interval after it, up to the maximum, once per
// level number per run. The review client exists only for a store install
// whose services answer; without it milestones are counted but nothing is
// asked.
#pragma once

#include <memory>
#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "engine/core/Event.h"
#include "engine/services/IStoreReviewService.h"
#include "game/CoreGameplay/LevelParameters.h"
#include "game/Infrastructure/StoreReview/StoreReviewSystemParameters.h"

namespace korvel::Plovets::Infrastructure {

class StoreReviewSystem final {
public:
    static constexpr const char* StoreInstaller = "com.android.vending";

    // A record other than StoreReviewSystemParameters throws
    // std::invalid_argument; null keeps the code defaults. Subscribes to the
    // level-started gameplay event.
    static std::shared_ptr<StoreReviewSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record,
        std::shared_ptr<engine::IStoreReviewService> store);
    StoreReviewSystem() = default;
    StoreReviewSystem(const StoreReviewSystem&) = delete;
    StoreReviewSystem& operator=(const StoreReviewSystem&) = delete;

    void OnLevelStarted(const CoreGameplay::LevelParameters& levelParameters);
    // Once a frame: takes finished steps of the review flow.
    void Update();

    [[nodiscard]] bool HasReviewClient() const { return static_cast<bool>(reviewManager_); }
    [[nodiscard]] int LastLevelReviewShown() const { return lastLevelReviewShown_; }

private:
    StoreReviewSystemParameters parameters_;
    std::shared_ptr<engine::IStoreReviewService> reviewManager_;
    std::shared_ptr<engine::ReviewOperation> flowOperation_;
    std::shared_ptr<engine::ReviewOperation> launchFlow_;
    std::string result_;
    int lastLevelReviewShown_ = -1;
    engine::Subscription levelStarted_;
};

}  // namespace korvel::Plovets::Infrastructure
