// The booster buttons: the token count while tokens are held, else the price; shown from their
// unlock level (the clock boosters on timed levels only); the one a tutorial introduces is free
// once; a held piece, a finished stage, a frozen clock or a board whose letters are all shown
// make a button unpressable and faded.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "engine/core/GameObject.h"
#include "engine/support/EngineFixture.h"
#include "engine/ui/UiFactory.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/CoreGameplay/Systems/Boosters/BlockPlacerBooster.h"
#include "game/UI/Elements/Boosters/BlockPlacerBoosterUI.h"
#include "game/UI/Elements/Boosters/ExtraTimeBoosterUI.h"
#include "game/UI/Elements/Boosters/FreezeTimeBoosterUI.h"
#include "game/UI/Elements/Boosters/LetterIndicatorBoosterUI.h"

namespace korvel::Plovets::UI::Elements::Boosters {
namespace {

// Buttons are built by hand on bare objects, sharing one booster and this in-memory wallet, and
// then driven through the calls the booster bar would make. Each test opens a button with
// BoosterPanelOpened for a chosen level, changes something, and reads back active flags, label
// texts and the cost label's alpha. Writing to the wallet's map tells no button, so a test that
// changes a balance after opening must call TotalCurrencyUpdated itself. Presses end up in a list
// that keeps their order.
class Wallet final : public korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem {
public:
    int AddCurrency(const std::string& id, int amount, bool) override {
        return balances[id] += amount;
    }
    int RemoveCurrency(const std::string& id, int amount, bool) override {
        return balances[id] -= amount;
    }
    int GetCurrencyBalance(const std::string& id) const override {
        // A lookup with find leaves the map unchanged, which this const method needs; operator[]
        // would insert the id. An id that was never added counts as 0.
        auto found = balances.find(id);
        return found != balances.end() ? found->second : 0;
    }
    bool CanAffordCurrencyAmount(const std::string& id, int cost, int& missing) const override {
        // The shortfall never goes below zero: a cost of 150 against a balance of 100 gives
        // missing 50 and false, against 200 it gives 0 and true.
        missing = std::max(0, cost - GetCurrencyBalance(id));
        return missing == 0;
    }
    std::map<std::string, int> balances;
};

class BoosterButtonsTest : public engine::testing::EngineFixture {
protected:
    BoosterButtonsTest() {
        booster.cost = 150;
        // Tokens and coins are separate balances, so a test can set the token count while the coin
        // balance stays at 0.
        booster.token.currencyId = "blockplacerbooster";
        booster.requiredCurrency.currencyId = "coin";
        timed.timeLimit = 60;
    }

    // Every call creates a new object, so one test can hold several buttons at once. The labels
    // and roots are filled in before SetServices and Initialize run. The fixture owns the booster
    // and receives the presses, so a button must not be used after it.
    template <class T>
    T& Make(int unlockLevel, int standardLevelNumber = 1) {
        auto& object = engine::GameObject::Create("Booster");
        auto& button = object.AddComponent<T>();
        button.levelNumberToActivate = unlockLevel;
        auto text = [&object](const char* name) -> engine::Text& {
            return engine::UiFactory::CreateText(name, object.transform(), "", 30.0f,
                                                 engine::Color::white());
        };
        button.costText = &text("Cost");
        button.tokenAmountText = &text("Tokens");
        // A plain text fills the icon slot, so the test needs no picture.
        button.boosterIconImage = &text("Icon");
        button.tokenRoot = &engine::GameObject::Create("TokenRoot");
        button.coinRoot = &engine::GameObject::Create("CoinRoot");
        button.SetServices(&booster, wallet, standardLevelNumber);
        // Only the tutorial flag is kept, one entry for each press, so the list shows both how
        // many presses arrived and which were free.
        button.Initialize([this](const BoosterContainerUI::BoosterData&, bool isTutorial) {
            presses.push_back(isTutorial);
        });
        return button;
    }
    CoreGameplay::LevelParameters Level(int number, bool isTimed = false) const {
        CoreGameplay::LevelParameters level;
        // Level numbers start at 1 and indexes at 0: Level(5) has index 4.
        level.levelIndex = number - 1;
        // A level is timed when this pointer is set. It points into the fixture, so the level must
        // not outlive it.
        level.levelTimeDatum = isTimed ? &timed : nullptr;
        return level;
    }
    // The cost label's alpha stands for the fading of the whole button.
    static float Alpha(const BoosterContainerUI& button) {
        return button.costText.Get()->color().a;
    }

    CoreGameplay::Systems::Boosters::BlockPlacerBooster booster;
    Data::LevelTimeDatum timed;
    std::shared_ptr<Wallet> wallet = std::make_shared<Wallet>();
    std::vector<bool> presses;
};

TEST_F(BoosterButtonsTest, TokensShowTheirCountUntilTheLastIsUsedThenThePriceShows) {
    auto& button = Make<BlockPlacerBoosterUI>(1);
    wallet->balances["blockplacerbooster"] = 2;
    button.BoosterPanelOpened(Level(3), false);
    EXPECT_TRUE(button.tokenRoot.Get()->activeSelf());
    EXPECT_FALSE(button.coinRoot.Get()->activeSelf());
    EXPECT_EQ(button.tokenAmountText.Get()->text(), "2");
    wallet->balances["blockplacerbooster"] = 0;
    // The map was changed behind the button's back; this call makes it read the balance again and
    // swap the two roots.
    button.TotalCurrencyUpdated();
    EXPECT_FALSE(button.tokenRoot.Get()->activeSelf());
    EXPECT_TRUE(button.coinRoot.Get()->activeSelf());
    EXPECT_EQ(button.costText.Get()->text(), "150");
}

TEST_F(BoosterButtonsTest, ButtonsShowFromTheirUnlockLevelAndClockBoostersOnTimedLevelsOnly) {
    // The rows cover one level below the unlock, the unlock level itself, an untimed level past
    // it, and an unlock at the very first level. In the third row (unlock 5, level 9, untimed) the
    // plain button shows while both clock boosters stay hidden.
    const struct {
        int unlock;
        int level;
        bool timed;
        bool plain;
        bool clock;
    } cases[] = {{5, 4, true, false, false},
                 {5, 5, true, true, true},
                 {5, 9, false, true, false},
                 {1, 1, true, true, true}};
    for (const auto& c : cases) {
        auto& plain = Make<LetterIndicatorBoosterUI>(c.unlock);
        auto& extra = Make<ExtraTimeBoosterUI>(c.unlock);
        auto& freeze = Make<FreezeTimeBoosterUI>(c.unlock);
        // The casts give the list a single element type; three pointers to different classes would
        // not deduce one.
        for (BoosterContainerUI* button : {static_cast<BoosterContainerUI*>(&plain),
                                           static_cast<BoosterContainerUI*>(&extra),
                                           static_cast<BoosterContainerUI*>(&freeze)}) {
            button->BoosterPanelOpened(Level(c.level, c.timed), false);
        }
        EXPECT_EQ(plain.gameObject().activeSelf(), c.plain) << c.level;
        EXPECT_EQ(extra.gameObject().activeSelf(), c.clock) << c.level;
        EXPECT_EQ(freeze.gameObject().activeSelf(), c.clock) << c.level;
    }
}

TEST_F(BoosterButtonsTest, TheTutorialLevelsFirstPressIsFreeAndThenThePriceReturns) {
    // The unlock level, the standard level number and the opened level are all 5 here, which makes
    // this the introducing level. The later button differs in the last two, both 6, and gets no
    // free press.
    auto& button = Make<BlockPlacerBoosterUI>(5, 5);
    button.BoosterPanelOpened(Level(5), true);
    EXPECT_TRUE(button.IsTutorial());
    EXPECT_EQ(button.costText.Get()->text(), "0");
    button.TryToBuyBooster();
    // The first press uses up the free one, so the second arrives with false. Both reach the
    // callback although the wallet is empty.
    button.TryToBuyBooster();
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
    EXPECT_EQ(button.costText.Get()->text(), "150");

    auto& later = Make<BlockPlacerBoosterUI>(5, 6);
    later.BoosterPanelOpened(Level(6), true);
    EXPECT_FALSE(later.IsTutorial()) << "only the level that introduces it";
}

TEST_F(BoosterButtonsTest, HeldPiecesFinishedStagesFrozenClocksAndShownLettersDisableButtons) {
    auto& letters = Make<LetterIndicatorBoosterUI>(1);
    auto& freeze = Make<FreezeTimeBoosterUI>(1);
    // The level is timed so that the freeze button is shown as well.
    letters.BoosterPanelOpened(Level(2, true), false);
    freeze.BoosterPanelOpened(Level(2, true), false);
    ASSERT_FLOAT_EQ(Alpha(letters), BoosterContainerUI::ACTIVE_ALPHA_VALUE);

    // Each cause is switched on and off again before the next, since one left on would keep the
    // button faded and hide whether the next works.
    letters.UpdatePlovetPickedUpState(true);
    EXPECT_FLOAT_EQ(Alpha(letters), BoosterContainerUI::DISABLE_ALPHA_VALUE);
    letters.UpdatePlovetPickedUpState(false);
    EXPECT_FLOAT_EQ(Alpha(letters), BoosterContainerUI::ACTIVE_ALPHA_VALUE);
    letters.StageCompleted();
    EXPECT_FLOAT_EQ(Alpha(letters), BoosterContainerUI::DISABLE_ALPHA_VALUE);
    letters.StageStarted();
    EXPECT_FLOAT_EQ(Alpha(letters), BoosterContainerUI::ACTIVE_ALPHA_VALUE);

    CoreGameplay::GameplayEvents::TriggerAllGridLettersHighlighted(true);
    EXPECT_FLOAT_EQ(Alpha(letters), BoosterContainerUI::DISABLE_ALPHA_VALUE);
    CoreGameplay::GameplayEvents::TriggerAllGridLettersHighlighted(false);
    EXPECT_FLOAT_EQ(Alpha(letters), BoosterContainerUI::ACTIVE_ALPHA_VALUE);

    CoreGameplay::GameplayEvents::TriggerLevelFreezeTimeStatusChanged(true);
    EXPECT_FLOAT_EQ(Alpha(freeze), BoosterContainerUI::DISABLE_ALPHA_VALUE);
    // A currency refresh recomputes the button's look, and it must not brighten a button that is
    // disabled for another reason.
    letters.TotalCurrencyUpdated();
    freeze.TotalCurrencyUpdated();
    EXPECT_FLOAT_EQ(Alpha(freeze), BoosterContainerUI::DISABLE_ALPHA_VALUE) << "still frozen";
    CoreGameplay::GameplayEvents::TriggerLevelFreezeTimeStatusChanged(false);
    EXPECT_FLOAT_EQ(Alpha(freeze), BoosterContainerUI::ACTIVE_ALPHA_VALUE);
}

}  // namespace
}  // namespace korvel::Plovets::UI::Elements::Boosters
