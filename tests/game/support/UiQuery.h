// Small look-ups the whole-game UI tests make of the running game: whether a UI element is
// open, whether a part or view is shown, what a text says, a part found by its path under a
// view, whether a level is being played, the wallet, its coins and the top bar's counters.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManager.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelState.h"
#include "game/Init/GameSystems.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/Elements/TopIndicators/TopIndicatorsPanel.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/UiMain.h"
#include "tests/game/support/GameLaunch.h"

namespace game_test {

// The UI element is open; false until the UI is up.
inline bool Open(const std::string& id) {
    auto* ui = engine::Object::FindObjectOfType<korvel::Plovets::UI::PlovetsUiInitializer>(true);
    return ui != nullptr && ui->GetUiMain() != nullptr && ui->GetUiMain()->IsInitialized() &&
           ui->Sorbel() != nullptr && ui->Sorbel()->IsActive(id);
}

// The part exists and is shown: it and every parent are active.
inline bool Shown(const engine::GameObject* part) {
    return part != nullptr && part->activeInHierarchy();
}
inline bool Shown(const engine::Handle<engine::GameObject>& part) { return Shown(part.Get()); }
inline bool Shown(const engine::Component* part) {
    return part != nullptr && Shown(&part->gameObject());
}

// The first view of type T when it is shown, else null.
template <class T>
T* ShownView() {
    auto* found = engine::Object::FindObjectOfType<T>();
    return found != nullptr && Shown(&found->gameObject()) ? found : nullptr;
}

// The words a text shows; "(none)" when there is no text, for a failure's message.
inline std::string TextOf(const engine::Handle<engine::Text>& text) {
    return text.Get() != nullptr ? text.Get()->text() : "(none)";
}

// The part at `path` below the first view of type T; a missing view or part fails the test.
template <class T>
engine::GameObject& Part(const char* path) {
    auto* owner = engine::Object::FindObjectOfType<T>();
    EXPECT_NE(owner, nullptr) << path;
    auto* found = owner != nullptr ? owner->transform().Find(path) : nullptr;
    EXPECT_NE(found, nullptr) << path;
    return found->gameObject();
}

// A level is on the board and being played.
inline bool LevelStarted() {
    auto* manager = RunningLevelManager();
    return manager != nullptr &&
           manager->State() ==
               korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelState::Started;
}

// The running game's wallet; it exists once the monetization systems are up.
inline korvel::Commons::MultipleCurrencySystem::MultipleCurrencySystem& RunningWallet() {
    return *korvel::Plovets::Init::GameSystems::Moneta()->MultipleCurrencySystem;
}
inline int Coins() { return RunningWallet().GetCurrencyBalance("coin"); }

// What the top bar's counter of a currency reads now.
inline std::string ShownAmount(const std::string& currency) {
    auto* panel = engine::Object::FindObjectOfType<
        korvel::Plovets::UI::Elements::TopIndicators::TopIndicatorsPanel>();
    if (panel == nullptr)
        return "(no top bar)";
    for (const auto& indicator : panel->currencyIndicatorArray) {
        if (indicator && indicator->CurrencyId() == currency && indicator->amountText)
            return indicator->amountText->text();
    }
    return "(no counter)";
}

}  // namespace game_test
