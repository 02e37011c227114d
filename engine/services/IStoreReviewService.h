// The app store's in-app review flow: ask for the review information, then
// launch the flow with it. Both steps finish later and are polled.
#pragma once

#include <memory>
#include <string>

namespace engine {

struct ReviewOperation {
    bool isDone = false;
    // 0: no error.
    int errorCode = 0;
    // The review information a request gave.
    std::string reviewInfo;
};

class IStoreReviewService {
public:
    static constexpr int NoError = 0;

    virtual ~IStoreReviewService() = default;
    // The package that installed the app ("com.android.vending" for the store).
    [[nodiscard]] virtual std::string InstallerPackageName() const = 0;
    // Whether the store's services answer; throws when the check itself fails.
    [[nodiscard]] virtual bool IsStoreServiceAvailable() const = 0;
    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const std::string& reviewInfo) = 0;
};

}  // namespace engine
