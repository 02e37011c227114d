// The foundation's soft currency: saved balance, level collection and banking.
#include "commons/Currency/CurrencySystem.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "commons/Levels/LevelEvents.h"
#include "commons/Persistence/CommonData.h"
#include "tests/game/support/TempFolder.h"

namespace korvel::Commons::Currency {
namespace {

// Each test builds a CurrencySystem over a save store in a temporary folder and drives it by
// direct calls and by the static level events. Balance changes come back through a static event,
// and the fixture records them as amount, change and bulk flag. A level has to be started before
// anything is collected, and its result settles what was collected. The member order matters: the
// folder exists before the store that uses it, and the subscription is destroyed before the vector
// it writes to.
class CurrencySystemTest : public ::testing::Test {
protected:
    std::shared_ptr<CurrencySystem> System(int starting, bool immediately) {
        auto record = std::make_shared<CurrencySystemParameters>();
        record->startingSoftCurrencyAmount = starting;
        record->immediatelyAddCollectedCurrencyToBank = immediately;
        return CurrencySystem::Create(record, store);
    }

    game_test::TempFolder folder;
    Persistence store{folder.Path()};
    std::vector<std::tuple<int, int, bool>> changes;
    engine::Subscription listening = CurrencySystem::OnSoftCurrencyAmountChanged.SubscribeScoped(
        [this](int amount, int change, bool bulk) { changes.emplace_back(amount, change, bulk); });
};

TEST_F(CurrencySystemTest, StartsFromTheStartingAmountAndSpendsWithoutABound) {
    auto system = System(100, false);
    EXPECT_EQ(system->SoftCurrencyAmount(), 100);
    EXPECT_EQ(store.GetData<std::int32_t>(CommonData::SoftCurrency, -1), 100);
    // The second value is the shortfall: 120 wanted less 100 held gives 20. It is 0 when the
    // amount can be paid.
    EXPECT_EQ(system->CanAffordSoftCurrencyAmount(120), std::pair(false, 20));
    EXPECT_EQ(system->RemoveSoftCurrency(150), -50);
    EXPECT_EQ(changes, (std::vector<std::tuple<int, int, bool>>{{-50, -150, false}}));
    // -50 + 170 gives exactly 120, so this also checks that a balance equal to the price is
    // enough.
    system->AddSoftCurrency(170, false);
    EXPECT_EQ(system->CanAffordSoftCurrencyAmount(120), std::pair(true, 0));
}

TEST_F(CurrencySystemTest, BanksTheLevelsCollectionAtTheResult) {
    auto system = System(0, false);
    Levels::LevelEvents::TriggerLevelStarted(0);
    system->CollectSoftCurrency(10);
    EXPECT_EQ(system->CollectSoftCurrency(5), 15);
    EXPECT_EQ(system->SoftCurrencyAmount(), 0);
    // The 15 collected are not banked yet, so the multiplier pays only the extra, 15 * (3 - 1) =
    // 30, as a bulk change. The result below then banks the plain 15, which makes 45.
    system->MultiplySoftCurrencyCollectedInLevel(3);
    EXPECT_EQ(system->SoftCurrencyAmount(), 30);
    Levels::LevelEvents::TriggerLevelResulting(0, false);
    EXPECT_EQ(system->SoftCurrencyAmount(), 45);
    EXPECT_EQ(changes, (std::vector<std::tuple<int, int, bool>>{{30, 30, true}, {45, 15, false}}));
    // A new level collects from nothing again.
    Levels::LevelEvents::TriggerLevelStarted(1);
    EXPECT_EQ(system->SoftCurrencyAmountCollectedInLevel(), 0);
}

TEST_F(CurrencySystemTest, ImmediateBankingPaysEachCollectionAtOnce) {
    auto system = System(0, true);
    Levels::LevelEvents::TriggerLevelStarted(0);
    system->CollectSoftCurrency(10);
    system->CollectSoftCurrency(5);
    EXPECT_EQ(system->SoftCurrencyAmount(), 15);
    // The 15 are already in the bank, so the result must not pay them a second time.
    Levels::LevelEvents::TriggerLevelResulting(0, true);
    EXPECT_EQ(system->SoftCurrencyAmount(), 15);
}

}  // namespace
}  // namespace korvel::Commons::Currency
