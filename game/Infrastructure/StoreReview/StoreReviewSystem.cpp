// Review milestones and the polled review flow.
#include "game/Infrastructure/StoreReview/StoreReviewSystem.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "game/CoreGameplay/GameplayEvents.h"

namespace korvel::Plovets::Infrastructure {

// Asks for a store review when a started level hits a milestone. Create keeps the review client
// only if the installer matches and the services answer, then subscribes to level starts.
// OnLevelStarted begins the request, and Update, called each frame, moves it from the finished
// request to the launched flow and then drops it.
std::shared_ptr<StoreReviewSystem> StoreReviewSystem::Create(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& record,
    std::shared_ptr<engine::IStoreReviewService> store) {
    auto system = std::make_shared<StoreReviewSystem>();
    if (record) {
        auto parameters = std::dynamic_pointer_cast<StoreReviewSystemParameters>(record);
        if (!parameters) {
            throw std::invalid_argument(
                "[StoreReviewSystem] The settings record must be StoreReviewSystemParameters");
        }
        system->parameters_ = *parameters;
    }
    if (store && store->InstallerPackageName() == StoreInstaller) {
        bool available = false;
        // A check that throws is logged and counts as unavailable, so creation goes on without a
        // client.
        try {
            available = store->IsStoreServiceAvailable();
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("[StoreReviewSystem] The store services check "
                                                "failed: ") +
                                    error.what());
        }
        if (available) {
            system->reviewManager_ = std::move(store);
        }
    }
    system->levelStarted_ = CoreGameplay::GameplayEvents::OnLevelStarted.SubscribeScoped(
        [weak = std::weak_ptr<StoreReviewSystem>(system)](
            const CoreGameplay::LevelParameters& level) {
            if (auto live = weak.lock()) {
                live->OnLevelStarted(level);
            }
        });
    return system;
}

void StoreReviewSystem::OnLevelStarted(const CoreGameplay::LevelParameters& levelParameters) {
    // Level indices start at 0 while the settings count from 1, so index 9 is level 10.
    const int n = levelParameters.levelIndex + 1;
    const int min = parameters_.minLevelToRequest;
    if (n < min || n > parameters_.maxLevelToRequest || n == lastLevelReviewShown_) {
        return;
    }
    const int interval = parameters_.intervalToRequest;
    // With the defaults 10, 50 and 160, levels 10, 60, 110 and 160 qualify. An interval of -1
    // accepts every level in range, and 0 leaves only the minimum.
    const bool milestone = n == min || (interval == -1) || (interval > 0 && (n - min) % interval == 0);
    if (!milestone) {
        return;
    }
    // Recorded even without a client, so restarting the same level does not count again.
    lastLevelReviewShown_ = n;
    if (reviewManager_) {
        flowOperation_ = reviewManager_->RequestReviewFlow();
    }
}

void StoreReviewSystem::Update() {
    // Checked before the request step, so a flow launched below is first examined on the next
    // call.
    if (launchFlow_ && launchFlow_->isDone) {
        if (launchFlow_->errorCode != engine::IStoreReviewService::NoError) {
            engine::Debug::LogWarning("[StoreReviewSystem] The review flow ended with error " +
                                      std::to_string(launchFlow_->errorCode));
        }
        launchFlow_.reset();
    }
    if (flowOperation_ && flowOperation_->isDone) {
        result_ = flowOperation_->reviewInfo;
        if (reviewManager_) {
            launchFlow_ = reviewManager_->LaunchReviewFlow(result_);
        }
        flowOperation_.reset();
    }
}

}  // namespace korvel::Plovets::Infrastructure
