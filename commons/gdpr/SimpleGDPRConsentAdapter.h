// The consent adapter: it learns whether consent law applies, asks the
// player through the dialog on the first launch under it, and otherwise
// rebuilds the answer from the stored switches.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commons/gdpr/ConsentStore.h"
#include "commons/gdpr/IGdprConsentAdapter.h"
#include "commons/gdpr/IGdprConsentDialog.h"

namespace korvel::Commons::Gdpr {

class SimpleGDPRConsentAdapter final : public IGdprConsentAdapter {
public:
    static constexpr const char* HAS_SHOWN_GDPR_SCREEN_KEY = "GdprHasShown";
    static constexpr const char* ADS_IDENTIFIER = "GdprAds";
    static constexpr const char* ANALYTICS_IDENTIFIER = "GdprAnalytics";
    static constexpr const char* AGE_IDENTIFIER = "GdprAge";
    static constexpr const char* ADS_TITLE = "Serve you with personalised advertising";
    static constexpr const char* ANALYTICS_TITLE =
        "Measure content performance that allows us to improve our games";
    static constexpr const char* AGE_TITLE =
        "I certify that I am over the age of sixteen and that I have read, understood and "
        "accepted korvel's privacy policy from the link below";

    // consentLawApplies is the package's applicability answer; policyLinks
    // are shown below the switches in their order. dialog may be empty.
    // answeredBeforehand, when set, stands for the player's answer on an
    // earlier launch wherever the store holds none (see AnswerBeforehand).
    SimpleGDPRConsentAdapter(std::shared_ptr<ConsentStore> store,
                             std::shared_ptr<IGdprConsentDialog> dialog, bool consentLawApplies,
                             std::vector<std::string> policyLinks,
                             std::optional<bool> answeredBeforehand = std::nullopt);

    void Initialize(OnComplete onGdprConsentComplete, bool isDebugging) override;
    void UpdateFrame() override {}
    void ShowModifyConsentOverlay() override;
    const GdprConsent& Consent() const override { return gdprConsent_; }

    // Records in the store the answer of a player who closed the dialog on
    // an earlier launch, ads and analytics switched to allow and the age
    // statement accepted, for scripted runs that must not stop at the
    // question. An answer already stored is kept: false then, and false
    // when the file cannot be written (the answer holds for this run).
    static bool AnswerBeforehand(ConsentStore& store, bool allow);

    // The open dialog's model, while one is shown.
    [[nodiscard]] ConsentDialogModel* OpenDialog() { return model_.get(); }
    [[nodiscard]] bool IsDebugging() const { return isDebugging_; }

private:
    void HandleGDPRConsentInit(bool consentLawApplies);
    // False when no dialog can be shown.
    bool ShowGdprConsentOverlay();
    void OnGdprConsentDialogueClosed();
    GdprConsent FromStoredSwitches() const;
    void Report(const GdprConsent& consent);

    std::shared_ptr<ConsentStore> store_;
    std::shared_ptr<IGdprConsentDialog> dialog_;
    bool consentLawApplies_;
    std::vector<std::string> policyLinks_;
    std::optional<bool> answeredBeforehand_;
    OnComplete onComplete_;
    GdprConsent gdprConsent_;
    bool isDebugging_ = false;
    std::unique_ptr<ConsentDialogModel> model_;
};

}  // namespace korvel::Commons::Gdpr
