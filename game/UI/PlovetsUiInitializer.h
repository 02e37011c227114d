// The game's UI start-up hook: it creates the UI root at start, initialises
// it once the UI scene is ready, and ticks it each frame.
#pragma once

#include <memory>

#include "game/UI/UiMain.h"
#include "game/UI/ViewInitializerBase.h"

namespace korvel::Plovets::UI {

class PlovetsUiInitializer final : public ViewInitializerBase {
public:
    void Initialize() override { uiMain_ = std::make_shared<UiMain>(); }
    void SetMenuSceneReady() override;
    const std::shared_ptr<UiMain>& GetUiMain() const { return uiMain_; }

protected:
    void Update() override;

private:
    std::shared_ptr<UiMain> uiMain_;
    bool ready_ = false;
};

}  // namespace korvel::Plovets::UI
