// The settings panel in the running game, headless, with real clicks: it opens with the
// player's switches, a click on the sound or music switch silences them at once and plays the
// button feedback after the change, the haptics switch stops haptics, all three are back after
// a restart, opening it again while open does not refresh it (a later opening writes the
// version again), and a click on the overlay or the close button closes it. The last frame is
// kept as a screenshot to look at.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commons/Persistence/Persistence.h"
#include "commons/audio/AudioSystem.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiModule.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/UI/Elements/Settings/SettingsPanel.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/UiMain.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/UiClick.h"

namespace {

using korvel::Plovets::Infrastructure::SettingType;
using korvel::Plovets::UI::Elements::Settings::SettingsPanel;

class SettingsPanelTest : public ::testing::Test {
protected:
    void Launch() {
        run.Launch(14);
        ASSERT_TRUE(run.RunUntil([] { return game_test::LaunchScreenClosed(); }));
    }
    void Quit() { run.Quit(); }
    korvel::Plovets::UI::UiMain& Ui() {
        auto* ui = engine::Object::FindObjectOfType<korvel::Plovets::UI::PlovetsUiInitializer>(true);
        return *ui->GetUiMain();
    }
    void Open() {
        Ui().GetSettingsView()->OpenPanel();
        Frames(30);
    }
    SettingsPanel* Panel() { return engine::Object::FindObjectOfType<SettingsPanel>(); }
    bool RootActive() {
        auto* panel = Panel();
        return panel != nullptr && panel->gameObject().activeInHierarchy();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine->Step();
    }
    void Click(const engine::Component& part) { game_test::ClickUi(*engine, platform, part); }
    korvel::Plovets::Infrastructure::SettingSystem& Switches() {
        return *korvel::Plovets::Init::GameSystems::Infra()->SettingSystem;
    }

    game_test::GameRun run;
    engine::HeadlessPlatform& platform = run.platform;
    std::unique_ptr<engine::Engine>& engine = run.engine;
};

TEST_F(SettingsPanelTest, TheSwitchesActAtOnceAndAreBackAfterARestart) {
    Launch();
    Open();
    ASSERT_TRUE(RootActive());
    SettingsPanel& panel = *Panel();
    EXPECT_TRUE(panel.soundToggle.Get()->isOn());
    EXPECT_TRUE(panel.musicToggle.Get()->isOn());
    EXPECT_TRUE(panel.hapticToggle.Get()->isOn());
    EXPECT_EQ(panel.versionDisplay.Get()->text(), "v" + engine::Application::version());

    auto audio = korvel::Commons::Audio::AudioSystem::Instance();
    auto& device = dynamic_cast<engine::RecordingAudioDevice&>(
        engine->Service<engine::AudioModule>().Device());
    device.ClearCalls();
    Click(*panel.musicToggle.Get());
    EXPECT_TRUE(audio->IsBgmMuted()) << "silenced at once";
    EXPECT_EQ(device.PlayedClips(), (std::vector<std::string>{"ButtonPress"}))
        << "the button feedback follows the change";
    Click(*panel.soundToggle.Get());
    EXPECT_TRUE(audio->IsSfxMuted()) << "silenced at once";
    EXPECT_FALSE(panel.soundToggle.Get()->isOn());
    Click(*panel.hapticToggle.Get());
    EXPECT_FALSE(Switches().GetSettingState(SettingType::Haptic));
    Quit();

    Launch();
    EXPECT_TRUE(korvel::Commons::Audio::AudioSystem::Instance()->IsSfxMuted());
    EXPECT_TRUE(korvel::Commons::Audio::AudioSystem::Instance()->IsBgmMuted());
    Open();
    SettingsPanel& again = *Panel();
    EXPECT_FALSE(again.soundToggle.Get()->isOn());
    EXPECT_FALSE(again.musicToggle.Get()->isOn());
    EXPECT_FALSE(again.hapticToggle.Get()->isOn());
    Click(*again.soundToggle.Get());
    EXPECT_FALSE(korvel::Commons::Audio::AudioSystem::Instance()->IsSfxMuted());
    Frames(10);
    EXPECT_TRUE(platform.SaveScreenshot(
        (std::filesystem::temp_directory_path() / "plovets-settings-panel.png").string()));
}

TEST_F(SettingsPanelTest, ReopeningWhileOpenKeepsItsSwitchesAndTheOverlayOrCloseButtonCloseIt) {
    Launch();
    Open();
    // The music changes elsewhere while the panel is open: a second open does not refresh it.
    Switches().ToggleSettingState(SettingType::Music);
    Ui().GetSettingsView()->OpenPanel();
    Frames(5);
    EXPECT_TRUE(Panel()->musicToggle.Get()->isOn());
    // The version label is written again at the next open, by the label's own element.
    Panel()->versionDisplay.Get()->SetText("");

    // A click outside the card, on the overlay.
    using Type = engine::PlatformPointerEvent::Type;
    platform.QueuePointer({Type::Down, 20.0f, 20.0f, 0});
    engine->Step();
    platform.QueuePointer({Type::Up, 20.0f, 20.0f, 0});
    Frames(30);
    EXPECT_FALSE(RootActive());

    Open();
    EXPECT_FALSE(Panel()->musicToggle.Get()->isOn()) << "read again at the next open";
    EXPECT_EQ(Panel()->versionDisplay.Get()->text(), "v" + engine::Application::version());
    auto* close = Panel()->gameObject().transform().Find("Card/CloseButton");
    ASSERT_NE(close, nullptr);
    Click(*close);
    Frames(30);
    EXPECT_FALSE(RootActive());
}

}  // namespace
