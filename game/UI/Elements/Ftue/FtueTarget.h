// A tutorial target: an object a tutorial can point at, show, hide, lift over
// its overlay or wait on, known by its id and its group. Targets announce
// themselves through process-wide events (the tutorial view's registry hears
// them): when given their id, when they become visible, hidden and when they
// are destroyed. An armed target reports a press of its button to the
// tutorial control.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "game/Gameflow/FtueFlow/Interfaces/IPlovetsFtueControl.h"

namespace korvel::Plovets::UI::Elements::Ftue {

class FtueTarget final : public engine::Component {
public:
    using Control = Gameflow::FtueFlow::Interfaces::IPlovetsFtueControl;

    // Authored.
    std::string id;
    std::string group;
    // Several objects share this id (one per listed item, say).
    bool willExpectMultiRegisters = false;
    engine::Handle<engine::Button> targetButton;
    // A scene renderer the tutorial may switch on and off.
    engine::Handle<engine::Component> targetMeshrenderer;

    static engine::Event<FtueTarget&> OnRegisterFtueTarget;
    static engine::Event<FtueTarget&> OnTargetIsVisible;
    static engine::Event<FtueTarget&> OnTargetIsHidden;
    static engine::Event<FtueTarget&> OnTargetIsBeingDestroyed;
    // Every target that exists now, for a registry that starts after some did.
    static const std::set<FtueTarget*>& Existing() { return existing_; }

    FtueTarget();
    ~FtueTarget() override;
    FtueTarget(const FtueTarget&) = delete;
    FtueTarget& operator=(const FtueTarget&) = delete;

    // Names the target (and hooks its button, when it has one) and announces it.
    void ManualInit(std::string targetId, std::string targetGroup);
    void SetUiControl(std::weak_ptr<Control> ftueControl) { control = std::move(ftueControl); }

    void Show();
    void Hide();
    // Puts the target at a world point of the canvas.
    void MoveTo(engine::Vector3 position);
    void ArmForFeedback() { isArmedForUiFeedback = true; }
    void UnarmForFeedback() { isArmedForUiFeedback = false; }
    [[nodiscard]] bool IsArmed() const { return isArmedForUiFeedback; }
    // False (and nothing done) when the target has no button or renderer.
    [[nodiscard]] bool EnableButton();
    [[nodiscard]] bool DisableButton();
    [[nodiscard]] bool EnableMeshrenderer();
    [[nodiscard]] bool DisableMeshrenderer();
    [[nodiscard]] bool ForceClickButton();
    // The target's button was pressed (or its panel closed): an armed target
    // tells the tutorial control.
    void UiCommandCallback();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HookButton();

    static inline std::set<FtueTarget*> existing_;
    bool isArmedForUiFeedback = false;
    std::weak_ptr<Control> control;
    engine::Handle<engine::Button> hookedButton_;
    engine::Subscription buttonPress_;
};

}  // namespace korvel::Plovets::UI::Elements::Ftue
