// The shipped bookstore against the shipped levels: a player who wins every level in order,
// paid by the game's own currency tracker, and who buys a shown task as soon as its hammers
// are there, builds the whole bookstore at about the pace the hammers come, one task every
// few levels, and has something left to build until near the last level. Every room has its
// dressing, its reward and items with looks to choose from.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/serialization/JsonSettingsReader.h"
#include "game/Level/LevelContentLoader.h"
#include "game/Metagame/Blueprint/BookstoreLayoutLoader.h"
#include "game/Metagame/Bookstore/BookstoreParameters.h"
#include "game/Metagame/Bookstore/BookstoreSectionsLoader.h"
#include "game/Metagame/Tasks/Task.h"
#include "game/Metagame/Tasks/TaskSystem.h"
#include "game/Metagame/Tasks/UnlockableItemTask.h"
#include "game/Monetization/CurrencyTracker/CurrencyTrackerSystem.h"
#include "game/Monetization/CurrencyTracker/CurrencyTrackerSystemParameters.h"
#include "tests/game/support/FakeWallet.h"

namespace korvel::Plovets::Metagame {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = PLOVETS_DEFAULT_ASSETS_DIR;

class WonLevels final : public CoreGameplay::Systems::LevelManagers::ILevelIndexProvider {
public:
    int LevelIndex() const override { return index; }
    void RequestStandardLevelIndexIncrease() override { ++index; }
    int index = 0;
};

// One purchase of the simulated player.
struct Purchase {
    std::string task;
    int cost = 0;
    int levelNumber = 0;  // levels won when it was bought
};

class BookstoreEconomyTest : public ::testing::Test {
protected:
    void SetUp() override {
        Level::LevelContentLoader::Load(kAssets / "Levels", world);
        world.Initialize();
        sections = BookstoreSectionsLoader::ReadFile(kAssets / "Settings" / "BookstoreSections.json");
        const auto bookstore = engine::JsonSettingsReader::ParseFile(
            kAssets / "Settings" / "BookstoreParameters.json");
        firstSection = bookstore["FirstSectionId"];
        bookstoreFrom = bookstore["BookstoreStartupLevelIndex"];
        for (auto section = sections->Find(firstSection); section;
             section = section->SectionToUnlockOnCompletion.empty()
                           ? nullptr
                           : sections->Find(section->SectionToUnlockOnCompletion)) {
            chain.push_back(section);
        }
    }

    // Plays every level of the order once, paid as the game pays, and buys as described above.
    std::vector<Purchase> Play() {
        auto parameters = engine::JsonSettingsReader::ReadFile<Monetization::CurrencyTrackerSystemParameters>(
            kAssets / "Settings" / "CurrencyTrackerSystemParameters.json");
        hammer = parameters->hammerCurrency.currencyId;
        auto wallet = std::make_shared<game_test::FakeWallet>();
        auto index = std::make_shared<WonLevels>();
        auto tracker = Monetization::CurrencyTrackerSystem::Create(parameters, wallet, nullptr, index);
        std::set<std::string> done;
        std::vector<Purchase> bought;
        std::size_t current = 0;
        const auto& order = world.standardLevelOrderContainer.levelNamesInOrder;
        for (int i = 0; i < static_cast<int>(order.size()); ++i) {
            const auto& level = world.GetLevel(i);
            const auto clock = world.GetLevelTimeDatum(level.levelName);
            CoreGameplay::LevelParameters played{i, CoreGameplay::LevelType::Standard, &clock,
                                                 level.difficulty};
            tracker->LevelResulted(played, {true, static_cast<float>(clock.timeLimit)});
            index->RequestStandardLevelIndexIncrease();
            hammersByLevel.push_back(wallet->GetCurrencyBalance(hammer) + Spent(bought));
            if (index->index < bookstoreFrom) {
                continue;  // the game goes from level to level until the bookstore opens
            }
            while (current < chain.size() && !chain[current]->IsComingSoon) {
                const auto& section = *chain[current];
                const bool built = std::all_of(section.Tasks.begin(), section.Tasks.end(),
                                               [&](const auto& t) { return done.count(t->ID()); });
                if (built) {
                    ++current;  // the next room opens
                    continue;
                }
                const auto shown = Shown(section, done);
                const auto affordable = std::find_if(shown.begin(), shown.end(), [&](const auto& t) {
                    return wallet->GetCurrencyBalance(t->RequiredCurrency().currencyId) >= t->Cost();
                });
                if (affordable == shown.end())
                    break;  // more levels first
                const auto& task = *affordable;
                (void)wallet->RemoveCurrency(task->RequiredCurrency().currencyId, task->Cost(), true);
                done.insert(task->ID());
                bought.push_back({task->ID(), task->Cost(), index->index});
            }
        }
        return bought;
    }

    // The tasks the tasks panel shows: available ones in authoring order, at most two.
    static std::vector<std::shared_ptr<Task>> Shown(const PlovetsMetaSection& section,
                                                    const std::set<std::string>& done) {
        std::vector<std::shared_ptr<Task>> shown;
        for (const auto& task : section.Tasks) {
            const auto dependencies = task->Dependencies();
            const bool open = std::all_of(dependencies.begin(), dependencies.end(),
                                          [&](const auto& d) { return d && done.count(d->ID()); });
            if (done.count(task->ID()) == 0 && open &&
                shown.size() < static_cast<std::size_t>(TaskSystem::DISPLAYED_TASK_COUNT)) {
                shown.push_back(task);
            }
        }
        return shown;
    }
    static int Spent(const std::vector<Purchase>& bought) {
        int spent = 0;
        for (const auto& purchase : bought)
            spent += purchase.cost;
        return spent;
    }

    Level::PlovetsWorldParameters world;
    std::shared_ptr<SectionDataHolder> sections;
    std::vector<std::shared_ptr<PlovetsMetaSection>> chain;
    std::string firstSection;
    int bookstoreFrom = 0;
    std::string hammer;
    std::vector<int> hammersByLevel;  // hammers earned by the end of level N (index N - 1)
};

TEST_F(BookstoreEconomyTest, TheHammersOfTheLevelsBuildTheBookstoreAtThePaceTheyCome) {
    ASSERT_GE(chain.size(), 6u) << "the bookstore grows past five sections";
    ASSERT_TRUE(chain.back()->IsComingSoon) << "the last section is still to come";
    for (std::size_t s = 0; s + 1 < chain.size(); ++s)
        EXPECT_FALSE(chain[s]->IsComingSoon) << chain[s]->name;
    int tasks = 0, price = 0;
    for (const auto& section : chain) {
        for (const auto& task : section->Tasks) {
            ASSERT_EQ(task->RequiredCurrency().currencyId, "hammer") << task->ID();
            ++tasks;
            price += task->Cost();
        }
    }
    const auto bought = Play();
    const int levels = static_cast<int>(hammersByLevel.size());
    ASSERT_GE(levels, 503);

    // Everything is built with the levels' hammers, and not long before the last level.
    ASSERT_EQ(static_cast<int>(bought.size()), tasks) << "the whole bookstore can be built";
    EXPECT_LE(price, hammersByLevel.back());
    EXPECT_GE(bought.back().levelNumber, levels * 9 / 10)
        << "the bookstore lasts: its last task waits until level " << bought.back().levelNumber;

    // One task every few levels: the longest wait for the next purchase.
    int wait = bought.front().levelNumber - bookstoreFrom;
    for (std::size_t p = 1; p < bought.size(); ++p)
        wait = std::max(wait, bought[p].levelNumber - bought[p - 1].levelNumber);
    EXPECT_LE(wait, 10) << "levels between two tasks at most";

    // Spent at the pace earned: at every fiftieth level the share of the bookstore bought is
    // near the share of the levels played.
    for (int n = 50; n <= levels; n += 50) {
        int spent = 0;
        for (const auto& purchase : bought)
            spent += purchase.levelNumber <= n ? purchase.cost : 0;
        const double built = static_cast<double>(spent) / price;
        const double played = static_cast<double>(n) / levels;
        EXPECT_NEAR(built, played, 0.1) << "by level " << n << ": hammers earned "
                                        << hammersByLevel[static_cast<std::size_t>(n - 1)]
                                        << ", tasks bought for " << spent;
    }
}

TEST_F(BookstoreEconomyTest, PricesRiseSlowlyFromRoomToRoom) {
    double previous = 0.0;
    for (const auto& section : chain) {
        if (section->IsComingSoon)
            continue;
        SCOPED_TRACE(section->name);
        int sum = 0, dearest = 0;
        for (const auto& task : section->Tasks) {
            sum += task->Cost();
            dearest = std::max(dearest, task->Cost());
        }
        const double mean = static_cast<double>(sum) / static_cast<double>(section->Tasks.size());
        EXPECT_GE(mean, previous) << "never cheaper than the room before";
        if (previous > 0.0) {
            EXPECT_LE(mean - previous, 1.5) << "and never a jump";
        }
        EXPECT_LE(dearest, 10);
        previous = mean;
    }
}

// Each room the player builds has its own dressing in the layout, a reward for finishing it
// and items with two or three looks that differ.
TEST_F(BookstoreEconomyTest, EveryRoomIsDressedPaysAndOffersLooks) {
    const auto layout = Blueprint::BookstoreLayoutLoader::ReadFile(kAssets / "Settings" / "BookstoreLayout.json");
    std::set<std::string> dressings;
    for (const auto& section : chain) {
        SCOPED_TRACE(section->name);
        const auto placed = std::find_if(layout->sections.begin(), layout->sections.end(),
                                         [&](const auto& s) { return s.id == section->name; });
        ASSERT_NE(placed, layout->sections.end()) << "placed in the layout";
        EXPECT_FALSE(placed->locked.empty()) << "a closed room shows it is closed";
        if (section->IsComingSoon)
            continue;
        EXPECT_GE(placed->room.size(), 20u) << "walls, windows and shelves";
        EXPECT_FALSE(placed->finish.empty()) << "a finished room is decorated";
        std::string look;
        for (const auto& part : placed->room)
            look += part.colour.ToHex();
        EXPECT_TRUE(dressings.insert(look).second) << "a room of its own, not another's copy";
        int reward = section->Rewards.infiniteLivesDuration;
        for (const auto& currency : section->Rewards.currencyRewards)
            reward += currency.amount;
        EXPECT_GT(reward, 0) << "finishing the room pays";
        for (const auto& task : section->Tasks) {
            const auto& item = *dynamic_cast<const UnlockableItemTask&>(*task).Items.at(0).item;
            const auto* drawn = layout->FindItem(item.id);
            ASSERT_NE(drawn, nullptr) << item.id;
            std::set<std::string> colours;
            for (const auto& option : drawn->options) {
                std::string c;
                for (const auto& colour : option.colours)
                    c += colour.ToHex();
                colours.insert(c);
            }
            EXPECT_GE(colours.size(), 2u) << item.id << ": looks that differ";
            EXPECT_EQ(colours.size(), drawn->options.size()) << item.id;
        }
    }
}

}  // namespace
}  // namespace korvel::Plovets::Metagame
