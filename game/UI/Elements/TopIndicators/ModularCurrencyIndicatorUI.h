// A counter of one currency for other screens that keeps itself current: it
// shows the wallet's balance when it is set up and every later change of its
// currency. Its root is shown only from the first level that pays coins. The
// wallet subscription ends with the component.
#pragma once

#include <memory>
#include <string>

#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/CoreGameplay/LevelParameters.h"

namespace korvel::Plovets::UI::Elements::TopIndicators {

class ModularCurrencyIndicatorUI final : public engine::Component {
public:
    // Authored.
    std::string currency;
    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::Text> amountText;

    void Initialize(
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem> wallet,
        int levelNumberToStartEarningCoin);
    void LevelCreated(const CoreGameplay::LevelParameters& level);

private:
    void Show(int total);

    int levelNumberToStartEarningCoin_ = 0;
    engine::Subscription walletChanged_;
};

}  // namespace korvel::Plovets::UI::Elements::TopIndicators
