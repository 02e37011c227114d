// The social SDK's app activation. It sends no events of the game.
#pragma once

#include "commons/support/ISupportSystem.h"

namespace korvel::Commons::Analytics::Providers {

class FacebookSupportSystem final : public Support::ISupportSystem {
public:
    static constexpr const char* FullTypeName =
        "korvel.Commons.Analytics.Providers.FacebookSupportSystem";

    void SetParameters(const std::shared_ptr<ISystemParameters>&) override {}
    void Init(OnDone onDone) override;
    // The SDK's init-complete handler.
    void InitCallback(bool sdkInitialised);
    // The SDK's visibility handler: game time stops while hidden.
    void OnHideUnity(bool isGameShown);
    [[nodiscard]] bool CheckATT();
    [[nodiscard]] bool IsActivated() const { return activated_; }
    [[nodiscard]] bool CollectsAdvertiserId() const { return advertiserIdCollection_; }

private:
    OnDone onDone_;
    bool sdkInitialised_ = false;
    bool activated_ = false;
    bool advertiserIdCollection_ = false;
};

}  // namespace korvel::Commons::Analytics::Providers
