// A popup of the game's UI in a real SDL window: a real click on a screen
// button opens it over its overlay, a click on the overlay where that button
// lies reaches the popup only (which closes), and the popup's close button
// closes it again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "commons/localization/JsonLocalizationEndpoint.h"
#include "commons/sorbel/Core/Sorbel.h"
#include "commons/sorbel/Elements/IPanelProperty.h"
#include "commons/sorbel/Elements/UiElement.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/sdl/SdlMouseInjector.h"
#include "engine/platform/sdl/SdlWindowPlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiModule.h"
#include "game/UI/Templates/UiTemplates.h"
#include "game/UI/Theme/UiTheme.h"
#include "game/UI/UiSettingsLoader.h"

namespace korvel::Plovets::UI {
namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

struct OverlayProperty : korvel::Commons::Sorbel::IPanelProperty {
    bool UsesOverlay() const override { return true; }
};

std::filesystem::path ShotPath(const char* name) {
    const char* dir = std::getenv("PLOVETS_SHOT_DIR");
    std::filesystem::path path = dir != nullptr ? dir : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(path);
    return path / name;
}

std::pair<int, int> Pixel(engine::Component& part) {
    const engine::Rect rect = engine::UiFactory::RectOf(part.gameObject()).WorldRect();
    return {static_cast<int>(rect.center().x), kHeight - static_cast<int>(rect.center().y)};
}

TEST(PopupWindowTest, RealClicksOpenAPopupAndTheOverlayTakesTheClickUnderIt) {
    engine::SdlWindowPlatform window(engine::SdlWindowOptions{"Plovets popup", kWidth, kHeight});
    engine::Engine engine(window);
    engine.Service<engine::UiModule>();
    engine::SceneManager::RegisterScene("Main", [](engine::Scene&) {});
    engine.LoadFirstScene("Main");

    const auto settingsFolder = std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings";
    auto theme = std::make_shared<UiTheme>(UiTheme::Load(settingsFolder / "UiTheme.json"));
    theme->ApplyFonts();
    auto language = std::make_shared<korvel::Commons::Localization::JsonLocalizationEndpoint>();
    language->Initialize();
    auto templates = std::make_shared<Templates::UiTemplates>(theme, language);
    korvel::Commons::Sorbel::Sorbel root;
    // The game's settings with one plain popup of the shipped placeholder look.
    auto settings = UiSettingsLoader::Load(settingsFolder / "UiSettings.json", templates);
    korvel::Commons::Sorbel::UiElementTemplate plain;
    plain.Name = "PlainPopup";
    plain.DefaultLayer = "Popups";
    plain.Template = "PlaceholderPopup";
    plain.Build = templates->Element("PlaceholderPopup");
    settings.Elements.push_back(std::move(plain));
    ASSERT_TRUE(root.Initialize(settings).IsSuccess());

    // A screen with one button that opens a placeholder popup.
    auto home = root.Open("HomeScreen");
    ASSERT_TRUE(home.IsSuccess());
    engine::Button& play = engine::UiFactory::CreateButton("Play", home.value()->transform(),
                                                           engine::Vector2(440, 132), "Play");
    engine::UiFactory::RectOf(play.gameObject()).SetAnchoredPosition(engine::Vector2(0, -500));
    int plays = 0;
    play.onClick.Subscribe([&] {
        ++plays;
        (void)root.Open("PlainPopup", std::make_shared<OverlayProperty>());
    });
    engine.Step();

    const auto [playX, playY] = Pixel(play);
    engine::SdlMouseInjector::Click(window, playX, playY);
    engine.Step();
    engine.Step();
    EXPECT_EQ(plays, 1);
    ASSERT_TRUE(root.IsActive("PlainPopup"));
    EXPECT_EQ(root.Structure()->OverlayRequesterCount("Popups"), 1);
    EXPECT_TRUE(window.SaveScreenshot(ShotPath("popup_window.png").string()));

    // The same place again: the overlay lies over the button now.
    engine::SdlMouseInjector::Click(window, playX, playY);
    engine.Step();
    engine.Step();
    EXPECT_EQ(plays, 1) << "the click went through the overlay";
    EXPECT_FALSE(root.IsActive("PlainPopup", std::nullopt, true));
    EXPECT_EQ(root.Structure()->OverlayRequesterCount("Popups"), 0);

    // Open it again and close it with its own button.
    engine::SdlMouseInjector::Click(window, playX, playY);
    engine.Step();
    engine.Step();
    ASSERT_TRUE(root.IsActive("PlainPopup"));
    auto* popup = root.OpenElements("PlainPopup").at(0);
    auto* close = engine::GameObject::Find(
        "[UI] Sorbel_Root/UiCanvas/Popups/[Elements]/PlainPopup/Card/CloseButton");
    ASSERT_NE(close, nullptr);
    const auto [closeX, closeY] = Pixel(*close->GetComponent<engine::Button>());
    engine::SdlMouseInjector::Click(window, closeX, closeY);
    engine.Step();
    engine.Step();
    EXPECT_FALSE(root.IsActive("PlainPopup"));
    EXPECT_FALSE(popup->IsActive());
    EXPECT_EQ(plays, 2);
}

}  // namespace
}  // namespace korvel::Plovets::UI
