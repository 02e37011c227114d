// Pausing and resuming the level as covers come and go.
#include "game/UI/Views/BoardCoverWatch.h"

#include <array>

#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Views {

using CoreGameplay::Systems::LevelManagers::LevelState;

namespace {

// The elements that cover the board while open. The coin offer and the purchase-completed
// popup are not among them: they hold the clock themselves, until the coins bought there have
// landed on the top bar.
constexpr std::array<const char*, 19> kCoveringElements{
    UIElementNames::LevelLoadingScreen,     UIElementNames::AdOverlayScreen,
    UIElementNames::HouseAdScreen,          UIElementNames::MrecBackgroundPanel,
    UIElementNames::StoreDialog,            UIElementNames::ConsentDialog,
    UIElementNames::NoAdsOfferPopup,        UIElementNames::SettingsPanel,
    UIElementNames::GoldOfferPopup,         UIElementNames::SkipLevelPopup,
    UIElementNames::ShopPanel,              UIElementNames::ExtraTimeOfferPopup,
    UIElementNames::LifeLossWarningPopup,   UIElementNames::LivesPopup,
    UIElementNames::GoldenHammerOfferPopup, UIElementNames::LevelPausePanel,
    UIElementNames::PiggyBankPanel,         UIElementNames::IdleCoinGeneratorPanel,
    "FakeRacePanel"};

}  // namespace

std::string BoardCoverWatch::CoveredBy() const {
    const auto* root = services_.root ? services_.root() : nullptr;
    if (root == nullptr || !root->IsInitialized())
        return {};
    for (const char* id : kCoveringElements) {
        // From the start of its opening to the end of its closing: a popup sliding in already
        // hides the board.
        if (root->IsActive(id, std::nullopt, true))
            return id;
    }
    return {};
}

void BoardCoverWatch::Update() {
    const auto level = services_.level ? services_.level() : nullptr;
    if (!level)
        return;
    const float remaining = level->GetStageController().TimeController().RemainingTime();
    const bool ran = remaining < lastRemaining_;
    lastRemaining_ = remaining;
    if (level->State() != LevelState::Started) {
        // A level that ended under a cover is not resumed: the next one starts unpaused.
        holding_ = false;
        return;
    }
    const bool covered = Covered();
    if (covered && ran) {
        // The clock ran under a cover: a new cover, a stage that began under one, or a popup
        // that resumed the clock as it closed under another. A clock someone else holds (a
        // popup that pauses the level itself) is left to them.
        level->PauseLevelTimer(true);
        holding_ = true;
        lastRemaining_ = level->GetStageController().TimeController().RemainingTime();
    } else if (!covered && holding_) {
        level->PauseLevelTimer(false);
        holding_ = false;
    }
}

}  // namespace korvel::Plovets::UI::Views
