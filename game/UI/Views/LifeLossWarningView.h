// The lives system's life-loss warning. Every request to leave a running level
// goes straight through: the level is quit through the UI root at once, with or
// without an infinite period. Its popup (quit, or go on playing when the lives
// settings allow it) exists for Open but the quit path does not show it.
#pragma once

#include <memory>

#include "commons/fx/FxSystem.h"
#include "commons/sorbel/Core/Sorbel.h"
#include "game/CoreGameplay/Systems/LivesSystem/PlayerLivesSystem.h"
#include "game/Infrastructure/Haptics/HapticSystem.h"
#include "game/UI/Elements/PlayerLives/ILifeLossWarningUI.h"
#include "game/UI/Elements/PlayerLives/LifeLossWarningPopupProperty.h"
#include "game/UI/IUIMain.h"
#include "game/UI/Views/ButtonFeedback.h"

namespace korvel::Plovets::UI::Views {

class LifeLossWarningView final : public Elements::PlayerLives::ILifeLossWarningUI,
                                  public std::enable_shared_from_this<LifeLossWarningView> {
public:
    struct Services {
        std::shared_ptr<CoreGameplay::Systems::LivesSystem::PlayerLivesSystem> lives;
        std::shared_ptr<Infrastructure::HapticSystem> haptics;
        std::shared_ptr<korvel::Commons::Fx::FxSystem> fx;
    };

    // Installs the view as the lives system's warning. uiMain outlives the view (it owns it).
    static std::shared_ptr<LifeLossWarningView> Create(korvel::Commons::Sorbel::Sorbel& root,
                                                       IUIMain& uiMain, Services services);
    LifeLossWarningView(korvel::Commons::Sorbel::Sorbel& root, IUIMain& uiMain,
                        Services services);
    LifeLossWarningView(const LifeLossWarningView&) = delete;
    LifeLossWarningView& operator=(const LifeLossWarningView&) = delete;

    // ILifeLossWarningUI: quits at once; the argument changes nothing.
    void ShowLifeLossWarningPopup(bool quitWithoutPopup) override;

    void Open();
    void OnQuitLevelCommand();
    void OnCloseCommand();

    const std::shared_ptr<Elements::PlayerLives::LifeLossWarningPopupProperty>& Property() const {
        return property_;
    }

private:
    korvel::Commons::Sorbel::Sorbel& root_;
    IUIMain& uiMain_;
    Services services_;
    ButtonFeedback feedback_;
    std::shared_ptr<Elements::PlayerLives::LifeLossWarningPopupProperty> property_;
};

}  // namespace korvel::Plovets::UI::Views
