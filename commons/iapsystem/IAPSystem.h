// Stand-in for the in-app purchases: no store on the desktop yet, so nothing is owned and forced
// ads stay on.
#pragma once

#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/iapsystem/IAPSystemParameters.h"
#include "commons/iapsystem/IIAPAnalyticsListener.h"
#include "commons/iapsystem/IIAPSystem.h"
namespace korvel::Commons::IapSystem {

class IAPSystem final : public IIAPSystem {
public:
    // Any record other than a IAPSystemParameters leaves the system without settings.
    static std::shared_ptr<IAPSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
        auto system = std::make_shared<IAPSystem>();
        system->parameters_ = std::dynamic_pointer_cast<IAPSystemParameters>(record);
        return system;
    }
    IAPSystem() = default;
    IAPSystem(const IAPSystem&) = delete;
    IAPSystem& operator=(const IAPSystem&) = delete;
    void Initialize(const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
        parameters_ = std::dynamic_pointer_cast<IAPSystemParameters>(record);
    }
    void FrameStep() {}
    // Told of every purchase attempt's end.
    void SetAnalyticsListener(std::shared_ptr<IIAPAnalyticsListener> listener) {
        analyticsListener_ = std::move(listener);
    }
    [[nodiscard]] const std::shared_ptr<IIAPAnalyticsListener>& AnalyticsListener() const {
        return analyticsListener_;
    }
    bool IsNoAdsEnabled() const override { return false; }

private:
    std::shared_ptr<IAPSystemParameters> parameters_;
    std::shared_ptr<IIAPAnalyticsListener> analyticsListener_;
};

}  // namespace korvel::Commons::IapSystem
