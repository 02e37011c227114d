// The attribution service wrapper of the support registry: it brings up the
// SDK its settings name and sends the game's attribution events by the
// tokens of its registry. The SDK records only while the player's consent
// allows it, read once when the wrapper starts.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/monetization/Attribution/AttributionSystemParameters.h"
#include "commons/monetization/Attribution/IAttributionSdk.h"
#include "commons/support/ISupportSystem.h"

namespace korvel::Commons::Monetization::Attribution {

class AttributionSupportSystem final : public Support::ISupportSystem {
public:
    static constexpr const char* FullTypeName =
        "korvel.Commons.Monetization.Attribution.AttributionSupportSystem";

    // The SDK carried by a template name; null for a name this build lacks.
    using SdkSource = std::function<std::unique_ptr<IAttributionSdk>(const std::string&)>;
    // Whether the player allows attribution tracking.
    using ConsentSource = std::function<bool()>;

    AttributionSupportSystem(SdkSource sdks, ConsentSource consent)
        : sdks_(std::move(sdks)), consent_(std::move(consent)) {}
    AttributionSupportSystem(const AttributionSupportSystem&) = delete;
    AttributionSupportSystem& operator=(const AttributionSupportSystem&) = delete;

    // Keeps the record when it is an AttributionSystemParameters.
    void SetParameters(const std::shared_ptr<ISystemParameters>& parameterHolder) override;
    // Throws, naming the template, when the settings name no SDK this build
    // has: the wrapper is then not handed out, and the launch goes on.
    void Init(OnDone onDone) override;

    // An event without a token is skipped with a warning. Throws while the
    // registry is misconfigured (a name listed twice).
    void SendEvent(const std::string& eventName, const AttributionParameters& callbackParameters = {},
                   const AttributionParameters& partnerParameters = {});
    void TrackAdRevenue(const AttributionAdRevenue& revenue);
    void SetPushToken(const std::string& token);

    // The registry to use when the settings list no events of their own.
    void UseEventRegistry(std::shared_ptr<AttributionEventRegistryBase> registry);

    [[nodiscard]] const AttributionSystemParameters* Parameters() const { return parameters_.get(); }
    [[nodiscard]] IAttributionSdk* Sdk() const { return sdk_.get(); }

private:
    SdkSource sdks_;
    ConsentSource consent_;
    std::shared_ptr<AttributionSystemParameters> parameters_;
    std::shared_ptr<AttributionEventRegistryBase> registry_;
    std::unique_ptr<IAttributionSdk> sdk_;
};

}  // namespace korvel::Commons::Monetization::Attribution
