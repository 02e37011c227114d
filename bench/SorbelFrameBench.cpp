// The UI's cost per frame with the game's UI framework built from the
// shipped settings: every pre-warmed element made (and idle), one popup open
// over its overlay, and a headless frame stepped (layout, draw list).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "commons/localization/JsonLocalizationEndpoint.h"
#include "commons/sorbel/Core/Sorbel.h"
#include "commons/sorbel/Elements/IPanelProperty.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/ui/UiModule.h"
#include "game/UI/Templates/UiTemplates.h"
#include "game/UI/Theme/UiTheme.h"
#include "game/UI/UiSettingsLoader.h"

namespace {

using namespace korvel::Plovets::UI;

// Asks for the overlay when passed to Open, so the timed frame includes the overlay as well as the
// panel.
struct OverlayProperty : korvel::Commons::Sorbel::IPanelProperty {
    bool UsesOverlay() const override { return true; }
};

void BM_UiFrameWithPrewarmedElementsAndOnePopup(benchmark::State& state) {
    engine::HeadlessPlatform platform(720, 1280);
    engine::Engine engine(platform);
    engine.Service<engine::UiModule>();
    // The scene's build function is empty, so the scene adds no objects of its own to the frame
    // being measured.
    engine::SceneManager::RegisterScene("Main", [](engine::Scene&) {});
    engine.LoadFirstScene("Main");
    const auto folder = std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings";
    auto theme = std::make_shared<UiTheme>(UiTheme::Load(folder / "UiTheme.json"));
    auto language = std::make_shared<korvel::Commons::Localization::JsonLocalizationEndpoint>();
    language->Initialize();
    auto templates = std::make_shared<Templates::UiTemplates>(theme, language);
    korvel::Commons::Sorbel::Sorbel root;
    // The || stops at the first failure: Open is tried only after Initialize succeeded. Either
    // failure reports an error and returns before the loop, so a missing UI is never timed as a
    // cheap frame.
    if (!root.Initialize(UiSettingsLoader::Load(folder / "UiSettings.json", templates))
             .IsSuccess() ||
        !root.Open("SettingsPanel", std::make_shared<OverlayProperty>()).IsSuccess()) {
        state.SkipWithError("the UI did not build");
        return;
    }
    // One step runs untimed, which keeps the work of the first frame after opening the panel out
    // of the measurement.
    engine.Step();
    for (auto _ : state) {
        engine.Step();
    }
    // Read after the loop, so the count is that of the last frame stepped, not a sum over the
    // iterations.
    state.counters["drawItems"] = static_cast<double>(engine.frame().Size());
}
BENCHMARK(BM_UiFrameWithPrewarmedElementsAndOnePopup)->Unit(benchmark::kMicrosecond);

}  // namespace
