// Stand-in for the store review: never asks for a review yet.
#pragma once

#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/Infrastructure/StoreReview/StoreReviewSystemParameters.h"

namespace korvel::Plovets::Infrastructure {

class StoreReviewSystem final {
public:
    // Any record other than a StoreReviewSystemParameters leaves the system without settings.
    static std::shared_ptr<StoreReviewSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
        auto system = std::make_shared<StoreReviewSystem>();
        system->parameters_ = std::dynamic_pointer_cast<StoreReviewSystemParameters>(record);
        return system;
    }
    StoreReviewSystem() = default;
    StoreReviewSystem(const StoreReviewSystem&) = delete;
    StoreReviewSystem& operator=(const StoreReviewSystem&) = delete;
    void Update() {}

private:
    std::shared_ptr<StoreReviewSystemParameters> parameters_;
};

}  // namespace korvel::Plovets::Infrastructure
