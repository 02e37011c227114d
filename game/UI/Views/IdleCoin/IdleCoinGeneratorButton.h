// The cash register's side-bar button: its fill, the time left or "Ready!", and the ready
// glow while full; pressing it opens the register's popup.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Metagame/IdleCoinGenerator/IdleCoinGeneratorInterfaces.h"

namespace korvel::Plovets::UI::Views::IdleCoin {

class IdleCoinGeneratorButton final : public engine::Component,
                                      public Metagame::IWidget,
                                      public Metagame::IIdleCoinGeneratorButtonUI {
public:
    engine::Handle<engine::Text> remainingTimeText;
    engine::Handle<engine::Image> percentFillImage;
    engine::Handle<engine::GameObject> readyObjects;
    // Haptics and the button-press effect; may be empty.
    std::function<void()> pressFeedback;

    void ShowPanelButton();

    void Show() override { gameObject().SetActive(true); }
    void Hide() override { gameObject().SetActive(false); }
    void SetStatus(std::shared_ptr<const Metagame::WidgetStatus>) override {}
    Metagame::WidgetType Type() const override { return Metagame::WidgetType::IdleCoinGenerator; }

    void OnStateUpdated(Metagame::IdleCoinGeneratorState state) override;
    void UpdatePercentComplete(float percentComplete) override;
    void UpdateRemainingTime(int seconds) override;

private:
    void ToggleReadyAnimations(bool on);
};

}  // namespace korvel::Plovets::UI::Views::IdleCoin
