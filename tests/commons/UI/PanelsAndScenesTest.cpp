// Panels tell their window, one panel factory stays, the scene loader names the init and
// main scenes, and the frame-time label converges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commons/UI/IWindow.h"
#include "commons/UI/Panel.h"
#include "commons/UI/UIFactory.h"
#include "commons/utilities/FPSDisplay.h"
#include "commons/utilities/GameUtility.h"
#include "commons/utilities/Lifecycle.h"
#include "commons/utilities/Scenes.h"
#include "engine/core/Scene.h"
#include "engine/support/EngineFixture.h"

namespace korvel::Commons {
namespace {

// Checks panels, the panel factory, the scene loader and the frame-time label against a stepped
// engine. The recording window turns its calls into text, so one comparison covers which panel
// reported, what it reported and in what order. Work that spreads over frames, such as delayed
// callbacks, removal of a duplicate and scene loads, is examined only after enough calls to Step.
class RecordingWindow final : public UI::IWindow {
public:
    void PanelClosed(UI::Panel& panel) override { calls.push_back("closed " + panel.gameObject().name()); }
    void PanelOpened(UI::Panel& panel) override { calls.push_back("opened " + panel.gameObject().name()); }
    std::vector<std::string> calls;
};

class PanelsAndScenesTest : public engine::testing::EngineFixture {};

TEST_F(PanelsAndScenesTest, APanelOpensClosesAndHidesThroughItsWindow) {
    RecordingWindow window;
    auto& root = engine::GameObject::Create("Root").AddComponent<UI::Panel>();
    auto& sub = engine::GameObject::Create("Sub").AddComponent<UI::Panel>();
    root.Initialize(nullptr, &window);
    sub.Initialize(&root, &window);
    // Initialize leaves the panel inactive until it is opened, and the window hears nothing of it:
    // the calls compared below hold no entry for this.
    EXPECT_FALSE(sub.gameObject().activeSelf());
    EXPECT_EQ(sub.Previous(), &root);

    int returned = 0;
    engine::Subscription s = sub.OnReturnToRootPanel.SubscribeScoped([&] { ++returned; });
    sub.Open();
    EXPECT_TRUE(sub.IsOpen());
    // Hiding switches the object off but leaves the panel open, so the window is not told of a
    // close.
    sub.SetHidden(true);
    EXPECT_TRUE(sub.IsOpen());
    EXPECT_FALSE(sub.gameObject().activeSelf());
    sub.SetHidden(false);
    // One call both closes the panel and raises the event for its listeners.
    sub.ReturnToRootPanel();
    EXPECT_FALSE(sub.IsOpen());
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"opened Sub", "closed Sub"}));

    int done = 0;
    root.Open();
    // The delay runs over stepped frames: after two of them it is still pending, and by the fourth
    // it has run.
    root.DoAfter([&] { ++done; }, 0.05f);
    Step(2);
    EXPECT_EQ(done, 0);
    Step(2);
    EXPECT_EQ(done, 1);
}

TEST_F(PanelsAndScenesTest, TheFirstPanelFactoryStays) {
    auto& first = engine::GameObject::Create("Factory1").AddComponent<UI::UIFactory>();
    auto& second = engine::GameObject::Create("Factory2").AddComponent<UI::UIFactory>();
    // The second factory's object is removed during the step, so it is watched through a handle
    // and not through the reference.
    engine::Handle<engine::GameObject> secondObject(&second.gameObject());
    Step();
    EXPECT_EQ(UI::UIFactory::Instance(), &first);
    EXPECT_FALSE(secondObject);
    engine::Resources::RegisterTemplate("ShopPanel", [](engine::GameObject& root) {
        root.AddComponent<UI::Panel>();
    });
    // This template has no panel component, so asking for a panel from it throws.
    engine::Resources::RegisterTemplate("Blank", [](engine::GameObject&) {});
    EXPECT_NE(&first.GetPanel<UI::Panel>("ShopPanel"), nullptr);
    EXPECT_THROW((void)first.GetPanel<UI::Panel>("Blank"), std::invalid_argument);
}

TEST_F(PanelsAndScenesTest, TheSceneLoaderNamesTheInitAndMainScenes) {
    auto& scenes = engine::GameObject::Create("Scenes").AddComponent<Utility::Scenes>();
    std::vector<std::string> heard;
    // The events are static and outlive the test; the scoped subscriptions end with it, before the
    // captured list goes away.
    engine::Subscription a =
        Utility::Scenes::OnInitSceneLoaded.SubscribeScoped([&] { heard.push_back("init"); });
    engine::Subscription b =
        Utility::Scenes::OnMainSceneLoaded.SubscribeScoped([&] { heard.push_back("main"); });
    for (const char* name : {"Init", "Main", "Bookstore"})
        engine::SceneManager::RegisterScene(name, [](engine::Scene&) {});
    Step();
    EXPECT_TRUE(scenes.ShouldLoadMainScene());
    engine::SceneManager::LoadSceneAsync("Init", engine::LoadSceneMode::Additive);
    // A scene that is neither init nor main must add nothing to the list.
    engine::SceneManager::LoadSceneAsync("Bookstore", engine::LoadSceneMode::Additive);
    // A short wait lets the eight steps below cover both the delay and the loads.
    scenes.waitingDurationBeforeMenuLoad = 0.05f;
    scenes.LoadMenu();
    Step(8);
    EXPECT_EQ(heard, (std::vector<std::string>{"init", "main"}));
    EXPECT_FALSE(scenes.ShouldLoadMainScene());
    // A game reload unloads the main scene and loads it again.
    Utility::Lifecycle::TriggerReloadGame();
    Step(3);
    EXPECT_EQ(heard.back(), "main");
    // The reload announces main a second time and init not at all, which makes three entries.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(PanelsAndScenesTest, FrameTimeConvergesAndTheFrameRateIsSet) {
    Utility::FPSDisplay display;
    // The shown time moves towards the samples gradually, so many equal frames are fed in until it
    // settles.
    for (int i = 0; i < 200; ++i)
        display.Step(0.020f);
    const auto label = display.CurrentLabel(720, 1280);
    // A frame of 0.020 s is 20.0 ms, and 1 / 0.020 gives 50 frames per second.
    EXPECT_EQ(label.text, "20.0 ms (50 fps)");
    EXPECT_EQ(label.fontSize, 25);
    EXPECT_EQ(label.rect.y, 100.0f);

    auto& utility = engine::GameObject::Create("Utility").AddComponent<Utility::GameUtility>();
    (void)utility;
    // No step lies between adding the component and this read, so adding it must already set the
    // rate.
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

}  // namespace
}  // namespace korvel::Commons
