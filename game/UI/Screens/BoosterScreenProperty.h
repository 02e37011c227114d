// The booster bar's view model, one for the run: the level being played, its
// difficulty's tint for the buttons, whether a tutorial ran when the bar was
// last filled, the buy command and the events the bar's buttons follow. The
// buttons find their booster and read balances through the collaborators
// given here.
#pragma once

#include <functional>
#include <memory>

#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "commons/sorbel/Elements/IPanelProperty.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "game/CoreGameplay/LevelParameters.h"
#include "game/CoreGameplay/Systems/Boosters/BoosterData.h"

namespace korvel::Plovets::UI::Screens {

class BoosterScreenProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    using BoosterData = CoreGameplay::Systems::Boosters::BoosterData;
    using BoosterType = CoreGameplay::Systems::Boosters::BoosterType;

    bool UsesOverlay() const override { return false; }

    bool HasActiveFTUE = false;
    engine::Color BoosterHalfCircleColor = engine::Color::white();
    CoreGameplay::LevelParameters LevelParameters;
    // The player-facing number of the saved level (index + 1).
    int StandardLevelNumber = 1;

    std::function<void(const BoosterData&, bool isTutorial)> OnTryToBuyBooster;

    // The booster on sale of a kind (null when none is), and the wallet; either may be unset.
    std::function<const BoosterData*(BoosterType)> FindBooster;
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem> Wallet;

    engine::Event<> OnStageStarted;
    engine::Event<> OnStageCompleted;
    engine::Event<> OnPlovetPickedUp;
    engine::Event<> OnPlovetDropped;
    engine::Event<> OnTotalCurrencyUpdated;

    void TriggerStateStarted() { OnStageStarted.Raise(); }
    void TriggerStateCompleted() { OnStageCompleted.Raise(); }
    void TriggerPlovetPickedUp() { OnPlovetPickedUp.Raise(); }
    void TriggerPlovetDropped() { OnPlovetDropped.Raise(); }
    void TriggerTotalCurrencyUpdated() { OnTotalCurrencyUpdated.Raise(); }
};

}  // namespace korvel::Plovets::UI::Screens
