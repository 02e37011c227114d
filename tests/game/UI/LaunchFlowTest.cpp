// The whole game from its first scene: the launch screen covers the start
// with its bar filling and blocks the level under it, then closes and the
// level is played as before; the UI root turns button presses and results
// into effect events, and a level start closes the side panels' popups.
#include <gtest/gtest.h>

#include "commons/analytics/IAnalyticsTracker.h"
#include "game/Infrastructure/Analytic/UIAnalytics.h"

#include "engine/core/Engine.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiSystem.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManager.h"
#include "game/Gameflow/GameFx/GameFxEvents.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/UI/Launch/LaunchScreen.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/UIEvents.h"
#include "tests/game/support/GameRun.h"

namespace korvel::Plovets::UI {
namespace {

using CoreGameplay::Systems::LevelManagers::LevelState;
using Gameflow::GameFx::GameFxEvents;

// Each test gets a freshly launched game from the fixture's constructor and then steps frames by
// hand, so the test itself decides how far the launch has gone before it looks. The UI is reached
// through the PlovetsUiInitializer in the scene: its Sorbel() root opens, closes and queries
// elements by name, and its GetUiMain() takes the level events. Results are read at the far end,
// by raycasts, effect listeners, a UI event listener and a recording analytics tracker. Listeners
// have to be in place before the action they are to hear.
class LaunchFlowTest : public ::testing::Test {
protected:
    LaunchFlowTest() { run.Launch(); }
    // Dereferences what it finds, so the game must be launched first; the constructor sees to
    // that.
    PlovetsUiInitializer& Ui() {
        return *engine::Object::FindObjectOfType<PlovetsUiInitializer>(true);
    }
    // Valid just while the registry holds a LaunchScreen instance, because it reads the first one
    // and uses the cast result directly.
    float BarFill() {
        auto* screen = dynamic_cast<Launch::LaunchScreen*>(
            Ui().Sorbel()->ElementRegistry()->Instances("LaunchScreen").at(0));
        return screen->loadingAnimation->Fill();
    }

    game_test::GameRun run;
    // Refers to the pointer inside run, not to the engine, so it also sees an engine that Launch()
    // puts there later.
    std::unique_ptr<engine::Engine>& engine = run.engine;
};

TEST_F(LaunchFlowTest, TheLaunchScreenFillsThenGivesTheScreenToTheLevel) {
    // Sixty frames stop in the middle of the launch: the bar is past 0.2 and not yet full, while
    // the level beneath has already started.
    for (int frame = 0; frame < 60; ++frame) {
        engine->Step();
    }
    ASSERT_NE(Ui().Sorbel(), nullptr);
    EXPECT_TRUE(Ui().Sorbel()->IsActive("LaunchScreen"));
    EXPECT_GT(BarFill(), 0.2f);
    EXPECT_LT(BarFill(), 1.0f);
    // The level is already there, under the screen, and the screen takes the pointer.
    ASSERT_NE(game_test::RunningLevelManager(), nullptr);
    EXPECT_EQ(game_test::RunningLevelManager()->State(), LevelState::Started);
    // The same point is cast again after the screen has closed and then hits nothing, which shows
    // that the launch screen was what took the pointer here.
    const auto hits =
        engine::UiSystem::Raycast(engine::Vector2(360, 300), engine::Vector2(720, 1280));
    ASSERT_FALSE(hits.empty());
    // The front hit may be a child of the screen, so the parents are searched too.
    EXPECT_NE(hits.front().gameObject->GetComponentInParent<Launch::LaunchScreen>(), nullptr);

    int frames = 0;
    // The limit of 300 frames makes a launch that never closes fail the expectation below instead
    // of hanging the test.
    while (!game_test::LaunchScreenClosed() && frames++ < 300) {
        engine->Step();
    }
    EXPECT_TRUE(game_test::LaunchScreenClosed());
    EXPECT_FALSE(Ui().Sorbel()->IsActive("LaunchScreen", std::nullopt, true));
    EXPECT_TRUE(
        engine::UiSystem::Raycast(engine::Vector2(360, 300), engine::Vector2(720, 1280)).empty());
}

TEST_F(LaunchFlowTest, ButtonPressesAndTheCharacterDialogBecomeEffects) {
    engine->Step();
    auto* flux = Init::GameSystems::Flux();
    ASSERT_NE(flux, nullptr);
    std::vector<int> effects;
    for (GameFxEvents id : {GameFxEvents::UiButtonPressed, GameFxEvents::UiElementShown,
                            GameFxEvents::LevelCompleted, GameFxEvents::LevelFailed}) {
        // The event id is captured by value because the loop variable is gone when the listener
        // runs; the list is captured by reference so that all four listeners write into one
        // sequence and the order across events can be checked.
        flux->Fx()->AddListenerTo(
            id, [&effects, id](const auto*) { effects.push_back(static_cast<int>(id)); });
    }
    auto& root = *Ui().Sorbel();
    root.TriggerSubElementEvent("SettingsPanel", "OnCloseCommand", "generic_button_press");
    root.TriggerSubElementEvent("SettingsPanel", "OnCloseCommand", "other");
    ASSERT_TRUE(root.Open("SettingsPanel").IsSuccess());
    ASSERT_TRUE(root.Open("CharacterDialogPanel").IsSuccess());
    // Four actions give two effects: the generic press and the character dialog count, while the
    // other press and the opening of the settings panel add nothing. The numbers are the enum's
    // values, so renumbering GameFxEvents breaks this line.
    EXPECT_EQ(effects, (std::vector<int>{14, 13}));
    effects.clear();
    // The result with false is sent first and gives 7, the one with true gives 6.
    Ui().GetUiMain()->OnLevelResulted({}, CoreGameplay::LevelResultParameters{false, 0.0f});
    Ui().GetUiMain()->OnLevelResulted({}, CoreGameplay::LevelResultParameters{true, 3.0f});
    EXPECT_EQ(effects, (std::vector<int>{7, 6}));
}

TEST_F(LaunchFlowTest, ALevelStartClosesTheSidePanelPopupsInOrder) {
    while (!game_test::LaunchScreenClosed()) {
        engine->Step();
    }
    auto& root = *Ui().Sorbel();
    // The generator is opened before the offer, yet the offer is expected to close first, so
    // closing in the order of opening would fail. The settings panel is the control that has to
    // stay open.
    ASSERT_TRUE(root.Open("IdleCoinGeneratorPanel").IsSuccess());
    ASSERT_TRUE(root.Open("NoAdsOfferPopup").IsSuccess());
    ASSERT_TRUE(root.Open("SettingsPanel").IsSuccess());
    struct Order : korvel::Commons::Sorbel::IUiEventListener {
        std::vector<std::string> closing;
        void OnElementOpening(const std::string&) override {}
        void OnElementClosing(const std::string& id) override { closing.push_back(id); }
        void OnSubElementEvent(const std::string&, const std::string&,
                               const std::string&) override {}
    };
    auto order = std::make_shared<Order>();
    // Subscribed after the panels are opened; the test keeps its own shared pointer to read the
    // closings afterwards.
    ASSERT_TRUE(root.SubscribeToUiEvents(order).IsSuccess());
    std::vector<bool> noAdsOffer;
    // The scoped subscription must stay in a named variable to live through the call below. It is
    // declared after the vector it writes to, so it is destroyed first.
    auto heard = korvel::Plovets::UI::UIEvents::OnNoAdsOfferPopupStatusChanged.SubscribeScoped(
        [&noAdsOffer](bool open) { noAdsOffer.push_back(open); });
    Ui().GetUiMain()->OnLevelStarted(CoreGameplay::LevelParameters{});
    EXPECT_EQ(noAdsOffer, std::vector<bool>{false}) << "what hid behind the offer comes back";
    EXPECT_EQ(order->closing,
              (std::vector<std::string>{"NoAdsOfferPopup", "IdleCoinGeneratorPanel"}));
    EXPECT_TRUE(root.IsActive("SettingsPanel"));
    // Nothing open: nothing to close, nothing logged.
    Ui().GetUiMain()->OnLevelStarted(CoreGameplay::LevelParameters{});
    // The list is not cleared in between, so a size of still two means that the second start
    // closed nothing.
    EXPECT_EQ(order->closing.size(), 2u);
}

// The panel report hears the game's own screen framework: the shop, the book quests and
// the events panel are reported as they open, nothing else is.
TEST_F(LaunchFlowTest, OpeningTheShopBookQuestsOrEventsPanelIsReported) {
    engine->Step();
    struct Recording final : korvel::Commons::Analytics::IAnalyticsTracker {
        void LogEvent(const std::string& id, std::uint16_t) override { sent.push_back({id, ""}); }
        void LogEvent(const std::string& id, std::uint16_t,
                      const std::vector<korvel::Commons::Analytics::AnalyticsParameter>& parameters)
            override {
            // Keeps the first parameter's value only, and an empty string when there is none, so
            // that index 0 is never read from an empty list.
            sent.push_back({id, parameters.empty() ? "" : parameters[0].ValueToString()});
        }
        std::vector<std::pair<std::string, std::string>> sent;
    };
    auto recording = std::make_shared<Recording>();
    auto panels = std::make_shared<Infrastructure::Analytic::UIAnalytics>(recording);
    auto& root = *Ui().Sorbel();
    panels->Subscribe(root);
    // Each panel is closed again before the next one opens. Four openings, four closings and one
    // button press must leave three reports, with SettingsPanel the one left out.
    for (const char* id : {"ShopPanel", "SettingsPanel", "EventsPanel", "BookQuestsPanel"}) {
        ASSERT_TRUE(root.Open(id).IsSuccess()) << id;
        ASSERT_TRUE(root.Close(id).IsSuccess()) << id;
    }
    root.TriggerSubElementEvent("ShopPanel", "buy", "generic_button_press");
    const auto& sent = recording->sent;
    // Must be an assertion that stops the test: the loop below indexes the three expected names by
    // the number of reports.
    ASSERT_EQ(sent.size(), 3u);
    const char* expected[] = {"ShopPanel", "EventsPanel", "BookQuestsPanel"};
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].first, "PANEL_OPENED");
        EXPECT_EQ(sent[i].second, expected[i]);
    }
}

}  // namespace
}  // namespace korvel::Plovets::UI
