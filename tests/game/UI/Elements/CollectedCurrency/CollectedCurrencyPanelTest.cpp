// The level-success rewards panel over the real feedback entry point and display panel: hammers
// then coins, the multiplier video's second wave and the share each landing counts in, nothing
// for no coins, and a currency with no icon that still lets the screen go on.
#include "game/UI/Elements/CollectedCurrency/CollectedCurrencyPanel.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/support/EngineFixture.h"
#include "game/UI/Feedback/PoolableUI.h"
#include "game/UI/Feedback/PoolableUIDisplayPanel.h"
#include "tests/game/UI/Feedback/QuickBurstSettings.h"

namespace korvel::Plovets::UI::Elements::CollectedCurrency {
namespace {

namespace Sorbel = korvel::Commons::Sorbel;
using namespace Feedback;

// The real panel, feedback controller, display panel and icon pools are wired together, with two
// fakes at the edges: this top bar, which records each landing, and a window manager that opens
// the display panel without a transition. Tests call the panel as the level-success screen would,
// step frames until a callback has counted up, then compare texts, live icons and landings.
// Spawning and moving are separate steps, so a test waits for the spawn callback before it starts
// the movement or collects.
class CountingTopBar final : public ITopIndicatorsView {
public:
    void SetMissingCurrencyForAnimation(const std::string&, int) override {}
    void CurrencyMovedToTopIndicator(const std::string& id, float amount) override {
        // One entry is added for each landing, so the list's size is the number of icons that
        // arrived and its values are the shares they carried.
        landings[id].push_back(amount);
    }
    void UpdateLivesIndicatorForAnimation(int) override {}
    void OnLifeMovedToTopIndicator(int) override {}
    void RevertToStageStartedState() override {}
    void OpenTopCoinIndicatorOnly() override {}
    std::map<std::string, std::vector<float>> landings;
};

// Opens the display panel at once; nothing else is open.
class OneLayerUi final : public Sorbel::IUiWindowManager {
public:
    // Whatever id is asked for, the one display panel opens, and OnOpened runs inside the same
    // call, so no frames pass in between. The panel pointer must be set before the first open.
    Sorbel::ElementResult OpenWith(const std::string&, std::shared_ptr<Sorbel::IUiProperty> p,
                                   const std::string&, bool, Sorbel::UiDoneCallback) override {
        (void)panel->OpenWith(std::move(p), true);
        panel->OnOpened();
        open = true;
        return Sorbel::ElementResult(static_cast<Sorbel::UiElement*>(panel));
    }
    Sorbel::ElementResult Open(const std::string& id, const std::string& l, bool q,
                               Sorbel::UiDoneCallback d) override {
        return OpenWith(id, nullptr, l, q, std::move(d));
    }
    Sorbel::UiResult<Sorbel::UiError> Close(const std::string&, std::optional<int>,
                                            Sorbel::UiDoneCallback) override {
        panel->OnClosed();
        open = false;
        return Sorbel::UiResult<Sorbel::UiError>::Ok();
    }
    void CloseIfOpen(const std::vector<std::string>&) override {}
    bool IsActive(const std::string& id, std::optional<int>, bool) const override {
        // The window counts as active only under the display panel's id and only between an open
        // and a close.
        return open && id == UIFeedbackController::DisplayPanel;
    }
    bool HasActiveTransitions() const override { return false; }
    engine::Canvas* Canvas() const override { return nullptr; }
    bool Enabled() const override { return true; }
    PoolableUIDisplayPanel* panel = nullptr;
    bool open = false;
};

class CollectedCurrencyPanelTest : public engine::testing::EngineFixture {
protected:
    CollectedCurrencyPanelTest() {
        // Both pools name this template, so it is registered before they are initialized.
        engine::Resources::RegisterTemplate(
            "Icon", [](engine::GameObject& root) { root.AddComponent<PoolableUI>(); });
        auto record = std::make_shared<Infrastructure::PoolSystemParameters>();
        for (const char* name : {"coin", "hammer"}) {
            Infrastructure::PoolConfig config{name, "Icon", {4, 4, 300, false}};
            record->poolConfigs.push_back(config);
        }
        pools = Infrastructure::PoolSystem::Create(record);
        pools->Factory().Register<PoolableUI>("coin");
        pools->Factory().Register<PoolableUI>("hammer");
        pools->Initialize();

        auto& target = engine::GameObject::Create("Target").transform();
        auto& layer = engine::GameObject::Create("PoolableUIDisplayPanel");
        display = &layer.AddComponent<PoolableUIDisplayPanel>();
        // Only coins and hammers get spawner settings. The last test relies on this: GoldenHammer
        // has none, so no burst can be made for it.
        for (auto [type, pool] : {std::pair{PoolableUIType::Coin, "coin"},
                                  std::pair{PoolableUIType::Hammer, "hammer"}}) {
            display->spawnerSettings.push_back(feedback_test::QuickBurstSettings(type, pool, target));
        }
        ui.panel = display;
        (void)display->Initialize(ui);
        feedback = std::make_unique<UIFeedbackController>(ui, UIFeedbackController::Services{pools, {}, {}});
        feedback->SetHelperViews(top);

        auto& screen = engine::GameObject::Create("CollectedCurrencies");
        panel = &screen.AddComponent<CollectedCurrencyPanel>();
        panel->collectedCurrenciesRoot = &screen;
        // The tuples carry pointers to the panel's own settings, so the assignments below fill the
        // panel and not a copy.
        for (auto [settings, name, type] :
             {std::tuple{&panel->coinUISettings, "Coins", PoolableUIType::Coin},
              std::tuple{&panel->hammerUISettings, "Hammers", PoolableUIType::Hammer}}) {
            auto& root = engine::GameObject::Create(name);
            root.transform().SetParent(&screen.transform());
            settings->collectedRoot = &root;
            settings->collectedAmountText = &root.AddComponent<engine::Text>();
            settings->spawnPos = &root.transform();
            settings->poolableUIType = type;
        }
        panel->rvMultiplierText = &screen.AddComponent<engine::Text>();
        // Setup comes after the fields are filled. Its callback counts finished currency
        // animations: 1 after the hammers, 2 after the coins.
        panel->Setup(*feedback, [this] { ++animationsCompleted; });
    }

    void RunUntil(const std::function<bool()>& done) {
        // The frame limit ends a wait whose condition never comes true, so the checks after it
        // fail and the test does not hang.
        for (int frame = 0; frame < 3000 && !done(); ++frame)
            Step();
    }
    std::string Text(const CollectedCurrencyUI::Settings& s) const {
        return s.collectedAmountText->text();
    }

    std::shared_ptr<Infrastructure::PoolSystem> pools;
    OneLayerUi ui;
    PoolableUIDisplayPanel* display = nullptr;
    std::shared_ptr<CountingTopBar> top = std::make_shared<CountingTopBar>();
    std::unique_ptr<UIFeedbackController> feedback;
    CollectedCurrencyPanel* panel = nullptr;
    int animationsCompleted = 0;
};

TEST_F(CollectedCurrencyPanelTest, HammersThenCoinsMultipliedByAVideoLandWithTheMultipliedShare) {
    int hammersSpawned = 0;
    panel->ShowHammerIndicator(4);
    EXPECT_EQ(Text(panel->hammerUISettings), "+4");
    EXPECT_FALSE(panel->coinUISettings.collectedRoot->activeSelf());
    panel->SpawnCollectedHammers(4, [&] { ++hammersSpawned; });
    RunUntil([&] { return hammersSpawned > 0; });
    panel->StartHammerMovingSequence();
    RunUntil([&] { return animationsCompleted > 0; });
    EXPECT_EQ(top->landings["hammer"].size(), 4u);
    EXPECT_FALSE(panel->HammerUI()->Spawner());  // forgotten at its end

    panel->SpawnCollectedCoins(20);
    EXPECT_EQ(Text(panel->coinUISettings), "+20");
    int coinsSpawned = 0;
    // A watched video only notes the multiplier here. The text and the second wave wait for the
    // end of the multiplier animation, which the test reports by hand below.
    panel->RVWatched(true, 3, [&] { ++coinsSpawned; });
    EXPECT_EQ(coinsSpawned, 0);  // waits for the multiplier animation
    panel->OnMultiplierTextMovementCompleted();
    EXPECT_EQ(panel->rvMultiplierText->text(), "x3");
    // 20 coins times 3 gives the new total of 60.
    EXPECT_EQ(Text(panel->coinUISettings), "+60");
    RunUntil([&] { return coinsSpawned > 0; });
    EXPECT_EQ(coinsSpawned, 1);
    ASSERT_TRUE(panel->CoinUI()->Spawner());
    // 40 icons stand for 60 coins, so each landing must count 60 / 40 = 1.5, as checked at the
    // end.
    EXPECT_EQ(panel->CoinUI()->Spawner()->ActivePooledObjects().size(), 40u);
    EXPECT_TRUE(top->landings["coin"].empty());  // a level-end burst waits to be collected
    panel->CollectCoins();
    // The hammers already brought the count to 1, so the coins are done when it passes 1.
    RunUntil([&] { return animationsCompleted > 1; });
    ASSERT_EQ(top->landings["coin"].size(), 40u);
    for (float share : top->landings["coin"])
        EXPECT_FLOAT_EQ(share, 1.5f);
}

TEST_F(CollectedCurrencyPanelTest, NoCoinsShowNothingAndCollectingThemDoesNothing) {
    panel->SpawnCollectedCoins(0);
    panel->CollectCoins();
    // The extra frames give a late spawn or completion time to show itself before the checks.
    Step(30);
    EXPECT_TRUE(feedback->Spawners().empty());
    EXPECT_EQ(animationsCompleted, 0);
    // A video for a burst that no longer exists: the text changes and the screen goes on.
    int spawned = 0;
    panel->RVWatched(true, 2, [&] { ++spawned; });
    panel->OnMultiplierTextMovementCompleted();
    EXPECT_EQ(spawned, 1);
    // Without a watched video there is no multiplier animation to wait for, so the callback runs
    // inside the call and the count goes straight to 2.
    panel->RVWatched(false, 2, [&] { ++spawned; });
    EXPECT_EQ(spawned, 2);
}

TEST_F(CollectedCurrencyPanelTest, ACurrencyWithoutIconsStillLetsTheScreenGoOn) {
    panel->hammerUISettings.poolableUIType = PoolableUIType::GoldenHammer;
    // The fixture's panel was already set up for plain hammers, so a second panel takes the
    // changed settings before its own Setup.
    auto& other = engine::GameObject::Create("Other").AddComponent<CollectedCurrencyPanel>();
    other.hammerUISettings = panel->hammerUISettings;
    other.Setup(*feedback, {});
    other.Setup(*feedback, {});  // once only
    int spawned = 0;
    other.SpawnCollectedHammers(3, [&] { ++spawned; });
    // No frame is stepped before this check: with no burst to wait for, the callback must run
    // within the spawn call, or the screen would wait for icons that never appear.
    EXPECT_EQ(spawned, 1);
    EXPECT_TRUE(feedback->Spawners().empty());
}

}  // namespace
}  // namespace korvel::Plovets::UI::Elements::CollectedCurrency
