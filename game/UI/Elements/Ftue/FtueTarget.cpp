// A tutorial target's announcements and its button.
#include "game/UI/Elements/Ftue/FtueTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace korvel::Plovets::UI::Elements::Ftue {

// Announces a target's life through static events and passes its button presses on to the tutorial
// control. A target with an authored id registers in Awake; one without stays silent until
// ManualInit names it. A press travels from the hooked button to UiCommandCallback, which reports
// the id only while the target is armed. The set of existing targets is kept apart from the
// events, from constructor to destruction, so it also holds targets that have no id yet.
engine::Event<FtueTarget&> FtueTarget::OnRegisterFtueTarget;
engine::Event<FtueTarget&> FtueTarget::OnTargetIsVisible;
engine::Event<FtueTarget&> FtueTarget::OnTargetIsHidden;
engine::Event<FtueTarget&> FtueTarget::OnTargetIsBeingDestroyed;

FtueTarget::FtueTarget() { existing_.insert(this); }

FtueTarget::~FtueTarget() { existing_.erase(this); }

void FtueTarget::ManualInit(std::string targetId, std::string targetGroup) {
    id = std::move(targetId);
    group = std::move(targetGroup);
    // The button is hooked before the announcement, so listeners meet a target that already reacts
    // to presses.
    HookButton();
    OnRegisterFtueTarget.Raise(*this);
}

void FtueTarget::Awake() {
    if (!id.empty()) {
        HookButton();
        OnRegisterFtueTarget.Raise(*this);
    }
}

void FtueTarget::OnEnable() {
    if (!id.empty()) {
        OnTargetIsVisible.Raise(*this);
    }
}

void FtueTarget::OnDisable() {
    if (!id.empty()) {
        OnTargetIsHidden.Raise(*this);
    }
}

void FtueTarget::OnDestroy() {
    if (!id.empty()) {
        // Raised while the target is still in the existing set; the removal follows. The
        // destructor erases again, which does nothing if the entry is already gone.
        OnTargetIsBeingDestroyed.Raise(*this);
    }
    existing_.erase(this);
}

void FtueTarget::HookButton() {
    engine::Button* button = targetButton.Get();
    // Both Awake and ManualInit may come here, so a button that is already hooked is skipped and
    // one press is not reported twice. A different button replaces the stored subscription.
    if (button == nullptr || button == hookedButton_.Get()) {
        return;
    }
    hookedButton_ = button;
    // The callback holds a handle and checks it, so it does not rely on a raw pointer to a target
    // that may be gone.
    engine::Handle<FtueTarget> self(this);
    buttonPress_ = button->onClick.SubscribeScoped([self] {
        if (FtueTarget* target = self.Get()) {
            target->UiCommandCallback();
        }
    });
}

void FtueTarget::Show() { gameObject().SetActive(true); }

void FtueTarget::Hide() { gameObject().SetActive(false); }

void FtueTarget::MoveTo(engine::Vector3 position) { transform().SetPosition(position); }

bool FtueTarget::EnableButton() {
    engine::Button* button = targetButton.Get();
    if (button != nullptr) {
        button->SetInteractable(true);
    }
    return button != nullptr;
}

bool FtueTarget::DisableButton() {
    engine::Button* button = targetButton.Get();
    if (button != nullptr) {
        button->SetInteractable(false);
    }
    return button != nullptr;
}

bool FtueTarget::EnableMeshrenderer() {
    engine::Component* renderer = targetMeshrenderer.Get();
    if (renderer != nullptr) {
        renderer->SetEnabled(true);
    }
    return renderer != nullptr;
}

bool FtueTarget::DisableMeshrenderer() {
    engine::Component* renderer = targetMeshrenderer.Get();
    if (renderer != nullptr) {
        renderer->SetEnabled(false);
    }
    return renderer != nullptr;
}

bool FtueTarget::ForceClickButton() {
    engine::Button* button = targetButton.Get();
    if (button != nullptr) {
        // Raising the click event itself runs its subscribers, including this target's own hook,
        // so an armed target also reports a forced click.
        button->onClick.Raise();
    }
    return button != nullptr;
}

void FtueTarget::UiCommandCallback() {
    if (!isArmedForUiFeedback) {
        return;
    }
    // The control is held weakly, so a target does not keep it alive, and a press after it is gone
    // is dropped. Reporting does not disarm the target: further presses are reported until
    // UnarmForFeedback.
    if (auto ftueControl = control.lock()) {
        ftueControl->HandleButtonCommand(id);
    }
}

}  // namespace korvel::Plovets::UI::Elements::Ftue
