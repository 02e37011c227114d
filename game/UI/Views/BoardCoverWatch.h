// Holds the level clock while anything lies over the board: a popup or dialog, the shop, the
// ad countdown, an ad or the store's purchase sheet, open or on its way in or out. Checked once
// a frame, so that every way a cover comes (its own view, the ad network, the store, a
// purchase) is treated alike; the level is paused as a popup pauses it (which also lets go of a
// piece in the player's hand) and resumed once nothing covers it. A popup that resumes the
// clock as it closes while another cover stands is overruled in the next frame.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "commons/sorbel/Core/Sorbel.h"
#include "engine/core/Component.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManager.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Views {

class BoardCoverWatch final : public engine::Component {
public:
    // The elements that cover the board while open. The tutorials' dims and Mira's dialogs are
    // not among them: the player plays under them (the clock holds under a tutorial on the
    // levels the clock's settings list).
    static constexpr std::array<const char*, 21> CoveringElements{
        UIElementNames::LevelLoadingScreen,   UIElementNames::AdOverlayScreen,
        UIElementNames::HouseAdScreen,        UIElementNames::MrecBackgroundPanel,
        UIElementNames::StoreDialog,          UIElementNames::ConsentDialog,
        UIElementNames::NoAdsOfferPopup,      UIElementNames::SettingsPanel,
        UIElementNames::GoldOfferPopup,       UIElementNames::SkipLevelPopup,
        UIElementNames::ShopPanel,            UIElementNames::ExtraTimeOfferPopup,
        UIElementNames::LifeLossWarningPopup, UIElementNames::LivesPopup,
        UIElementNames::GoldenHammerOfferPopup, UIElementNames::LevelPausePanel,
        UIElementNames::CoinOfferPopup,       UIElementNames::ShopPurchaseCompletedPopup,
        UIElementNames::PiggyBankPanel,       UIElementNames::IdleCoinGeneratorPanel,
        "FakeRacePanel"};

    using LevelSource =
        std::function<std::shared_ptr<CoreGameplay::Systems::LevelManagers::LevelManager>()>;
    struct Services {
        // The UI root once it exists, else null.
        std::function<const korvel::Commons::Sorbel::Sorbel*()> root;
        // The level manager once the core game exists, else null.
        LevelSource level;
    };
    void SetServices(Services services) { services_ = std::move(services); }

    [[nodiscard]] bool Covered() const { return !CoveredBy().empty(); }
    // The first covering element open now, empty when none is.
    [[nodiscard]] std::string CoveredBy() const;

protected:
    void Update() override;

private:
    Services services_;
    // This watch has paused the level being played and not resumed it yet.
    bool holding_ = false;
    float lastRemaining_ = 0.0f;
};

}  // namespace korvel::Plovets::UI::Views
