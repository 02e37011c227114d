// Going from level to level in a whole-game run as a player does: the running level won with
// real drags, the success screen left for the next level with its own buttons, and a booster's
// introduction passed by pressing the button it lifts.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "commons/ftue/FtueSystem.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Init/GameSystems.h"
#include "game/UI/Elements/Boosters/BoosterContainerUI.h"
#include "game/UI/Screens/BoosterScreen.h"
#include "game/UI/Screens/LevelSuccessScreen.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/LevelHand.h"
#include "tests/game/support/UiQuery.h"

namespace game_test {

// Wins the running level with real drags; false when it ended otherwise or not at all.
[[nodiscard]] inline bool WinTheLevel(GameRun& run) {
    LevelHand hand(*run.engine, run.platform);
    return hand.PlayToResult([&run](auto done) { return run.RunUntil(done); }) ==
           std::optional<bool>(true);
}

// On the success screen: Collect when the coins wait, then Next; false when a button never
// came.
[[nodiscard]] inline bool PlayTheNextLevel(GameRun& run) {
    using korvel::Plovets::UI::Screens::LevelSuccessScreen;
    LevelSuccessScreen* success = nullptr;
    if (!run.RunUntil(
            [&] {
                success = engine::Object::FindObjectOfType<LevelSuccessScreen>();
                return success != nullptr &&
                       (Shown(success->collectButton) || Shown(success->nextButton));
            },
            900))
        return false;
    if (Shown(success->collectButton))
        ClickUi(*run.engine, run.platform, *success->collectButton->GetComponent<engine::Button>());
    if (!run.RunUntil([&] { return Shown(success->nextButton); }, 300))
        return false;
    ClickUi(*run.engine, run.platform, *success->nextButton->GetComponent<engine::Button>());
    return true;
}

// When the level's booster introduction holds the level, presses the booster it lifts (its
// first press is free) and waits for the level to be given back; nothing otherwise.
inline void PassTheBoosterIntroduction(GameRun& run, int maxFrames = 120) {
    using korvel::Plovets::UI::Elements::Boosters::BoosterContainerUI;
    auto tutorialRuns = [] {
        auto* flow = korvel::Plovets::Init::GameSystems::Flux();
        return flow != nullptr && flow->Ftue() != nullptr && flow->Ftue()->HasActiveFtue();
    };
    auto lifted = []() -> BoosterContainerUI* {
        auto* bar = engine::Object::FindObjectOfType<korvel::Plovets::UI::Screens::BoosterScreen>();
        if (bar == nullptr)
            return nullptr;
        for (const auto& button : bar->boosters) {
            if (button && button->IsTutorial() && Shown(button->purchaseButton.Get()))
                return button.Get();
        }
        return nullptr;
    };
    // Pressed once the introduction speaks: the tutorial then waits for the press.
    if (!run.RunUntil(
            [&] {
                return tutorialRuns() && lifted() != nullptr && Open("CharacterDialogPanel");
            },
            maxFrames))
        return;
    run.Frames(20);
    ClickUi(*run.engine, run.platform, *lifted()->purchaseButton.Get());
    EXPECT_TRUE(run.RunUntil([&] { return !tutorialRuns(); }, 120))
        << "the booster's introduction let the level go";
    run.Frames(30);
}

}  // namespace game_test
