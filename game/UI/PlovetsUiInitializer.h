// The game's UI start-up hook, a scene component: the start wave asks it to
// create the framework root and the UI root, the main-scene wave tells it
// the UI scene is ready (it then builds the framework from the UI settings,
// hands the theme's fonts to the painters and initialises the UI root), and
// each frame it ticks the UI root.
#pragma once

#include <memory>

#include "commons/sorbel/Core/Sorbel.h"
#include "commons/sorbel/Data/UiSettings.h"
#include "game/UI/Theme/UiTheme.h"
#include "game/UI/UiMain.h"
#include "game/UI/ViewInitializerBase.h"

namespace korvel::Plovets::UI {

class PlovetsUiInitializer final : public ViewInitializerBase {
public:
    // Authored before the start wave: the UI settings and the theme.
    std::shared_ptr<const korvel::Commons::Sorbel::UiSettings> uiSettings;
    std::shared_ptr<const UiTheme> theme;
    // The language table the narrative dialogs read their lines from.
    std::shared_ptr<const korvel::Commons::Localization::ILocalizationProvider> localization;

    void Initialize() override;
    void SetMenuSceneReady() override;

    // The framework root, for the views and systems that need it; null
    // before Initialize.
    korvel::Commons::Sorbel::Sorbel* Sorbel() const { return sorbel_.get(); }
    const std::shared_ptr<UiMain>& GetUiMain() const { return uiMain_; }

protected:
    void Update() override;

private:
    std::shared_ptr<korvel::Commons::Sorbel::Sorbel> sorbel_;
    std::shared_ptr<UiMain> uiMain_;
};

}  // namespace korvel::Plovets::UI
