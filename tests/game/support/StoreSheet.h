// The desktop store in a whole game run: a start that waits until the store is up, and the
// store's own sheet as a purchase opens it, for the player's pointer to answer.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "game/Init/GameSystems.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/Elements/Shop/StoreDialog.h"
#include "tests/game/support/GameRun.h"

namespace game_test {

// Starts the game on the saved level index, then steps until the launch screen has closed
// and the store is up, and some frames more for the deliveries it still owes.
inline ::testing::AssertionResult LaunchWithTheStore(GameRun& run, int levelIndex) {
    run.Launch(levelIndex);
    if (!run.RunUntil([] { return LaunchScreenClosed(); }))
        return ::testing::AssertionFailure() << "the launch screen never closed";
    if (!run.RunUntil(
            [] { return korvel::Plovets::Init::GameSystems::Moneta()->IAPSystem->IsInitialized(); }))
        return ::testing::AssertionFailure() << "the store never came up";
    run.Frames(10);
    return ::testing::AssertionSuccess();
}

// The store's sheet once a purchase has opened it, or null when none opens.
inline korvel::Plovets::UI::Elements::Shop::StoreDialog* WaitForStoreSheet(GameRun& run) {
    using korvel::Plovets::UI::Elements::Shop::StoreDialog;
    StoreDialog* dialog = nullptr;
    run.RunUntil([&] {
        dialog = engine::Object::FindObjectOfType<StoreDialog>();
        return dialog != nullptr && dialog->gameObject().activeInHierarchy();
    });
    return dialog;
}

}  // namespace game_test
