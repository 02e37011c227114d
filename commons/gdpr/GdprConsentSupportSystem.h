// The consent service of the support registry: it runs the consent flow
// once at start-up, reports done when the player's answer is known, and
// publishes the answer for the services that start after it.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "commons/gdpr/GdprConsent.h"
#include "commons/gdpr/GdprSupportSystemParameters.h"
#include "commons/gdpr/IGdprConsentAdapter.h"
#include "commons/gdpr/IGdprConsentDialog.h"
#include "commons/support/ISupportSystem.h"
#include "engine/core/Event.h"

namespace korvel::Commons::Gdpr {

class GdprConsentSupportSystem final : public Support::ISupportSystem {
public:
    static constexpr const char* FullTypeName = "korvel.Commons.Gdpr.GdprConsentSupportSystem";
    // Builds the adapter once the settings are known.
    using AdapterMaker =
        std::function<std::unique_ptr<IGdprConsentAdapter>(const GdprSupportSystemParameters&)>;

    explicit GdprConsentSupportSystem(AdapterMaker makeAdapter)
        : makeAdapter_(std::move(makeAdapter)) {}
    ~GdprConsentSupportSystem() override;
    GdprConsentSupportSystem(const GdprConsentSupportSystem&) = delete;
    GdprConsentSupportSystem& operator=(const GdprConsentSupportSystem&) = delete;

    void SetParameters(const std::shared_ptr<ISystemParameters>& parameterHolder) override;
    void Init(OnDone onDone) override;
    // Opens the dialog again (the settings screen's change of consent).
    void ShowModifyConsentOverlay();

    // The last answer of this run; all no before the flow completed.
    [[nodiscard]] static const Gdpr::GdprConsent& GdprConsent() { return gdprConsent_; }
    // For tests and a fresh start of the flow.
    static void ResetConsent() { gdprConsent_ = {}; }

    [[nodiscard]] IGdprConsentAdapter* Adapter() { return adapter_.get(); }

private:
    void OnGdprConsentComplete(const Gdpr::GdprConsent& consent);

    static inline Gdpr::GdprConsent gdprConsent_{};
    AdapterMaker makeAdapter_;
    OnDone onDone_;
    std::unique_ptr<IGdprConsentAdapter> adapter_;
    GdprSupportSystemParameters parameters_;
    std::optional<engine::EventToken> frameToken_;
};

}  // namespace korvel::Commons::Gdpr
