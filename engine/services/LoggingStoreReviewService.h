// The desktop's stand-in for the store review: it answers as a store
// install whose services are available, finishes each step at once and
// logs each request instead of showing a review dialog.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/services/IStoreReviewService.h"

namespace engine {

class LoggingStoreReviewService final : public IStoreReviewService {
public:
    std::string InstallerPackageName() const override { return "com.android.vending"; }
    bool IsStoreServiceAvailable() const override { return true; }
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override {
        log_.push_back("request");
        Debug::Log("[StoreReview] review information requested");
        auto operation = std::make_shared<ReviewOperation>();
        operation->isDone = true;
        operation->reviewInfo = "desktop";
        return operation;
    }
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const std::string& reviewInfo) override {
        log_.push_back("launch " + reviewInfo);
        Debug::Log("[StoreReview] review flow launched (a desktop shows nothing)");
        auto operation = std::make_shared<ReviewOperation>();
        operation->isDone = true;
        return operation;
    }
    const std::vector<std::string>& Requests() const { return log_; }

private:
    std::vector<std::string> log_;
};

}  // namespace engine
