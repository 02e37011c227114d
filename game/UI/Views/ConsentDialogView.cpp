// Opening and closing the consent dialog.
#include "game/UI/Views/ConsentDialogView.h"

#include "commons/support/SupportSystem.h"
#include "commons/utilities/Debug/DebugWrapper.h"
#include "engine/core/Object.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Views {

using korvel::Commons::Support::SupportSystem;
using korvel::Commons::Utility::Debug::DebugWrapper;

// A frame callback still waiting captures this, so it is removed before the view goes. An answer
// not yet handed on by then is dropped.
ConsentDialogView::~ConsentDialogView() {
    if (frameToken_) {
        SupportSystem::OnUpdateFrame.Unsubscribe(*frameToken_);
    }
}

korvel::Commons::Sorbel::Sorbel* ConsentDialogView::RunningRoot() {
    auto* ui = engine::Object::FindObjectOfType<PlovetsUiInitializer>(true);
    return ui != nullptr ? ui->Sorbel() : nullptr;
}

// False means that nothing opened and onClosed will not be called. That happens with no root,
// while the last answer still waits for its frame, or when the root fails to open the dialog.
bool ConsentDialogView::Show(korvel::Commons::Gdpr::ConsentDialogModel& model,
                             std::function<void()> onClosed) {
    korvel::Commons::Sorbel::Sorbel* root = root_ ? root_() : nullptr;
    if (root == nullptr || frameToken_) {
        return false;
    }
    property_ = std::make_shared<Elements::Consent::ConsentDialogProperty>();
    for (const auto& section : model.Sections()) {
        property_->Sections.push_back(
            {section.id, section.title, section.description, section.isOn});
    }
    property_->PolicyLinks = model.PolicyLinks();
    // The model outlives the open dialog: the adapter keeps it until the
    // answer is handed on.
    property_->OnToggleCommand = [&model](const std::string& id, bool isOn) {
        (void)model.Toggle(id, isOn);
    };
    // Asked of the model each time, since the switches can change the answer while the dialog is
    // open.
    property_->CanClose = [&model] { return model.CanClose(); };
    // A second press before the next frame finds frameToken_ set and is ignored, so onClosed is
    // queued once.
    property_->OnCloseCommand = [this, &model, root, onClosed] {
        if (!frameToken_ && model.CanClose()) {
            Close(*root, onClosed);
        }
    };
    auto opened = root->Open(UIElementNames::ConsentDialog, property_);
    if (!opened.IsSuccess()) {
        DebugWrapper::LogError("Consent Dialog did not open successfully. Error: " +
                               opened.error().message());
        // Property() gives null after a failed opening; after a good one it keeps the property
        // until the next Show.
        property_.reset();
        return false;
    }
    return true;
}

void ConsentDialogView::Close(korvel::Commons::Sorbel::Sorbel& root,
                              std::function<void()> onClosed) {
    auto closed = root.Close(UIElementNames::ConsentDialog);
    // A failed close is only logged: the answer is still handed on below.
    if (!closed.IsSuccess()) {
        DebugWrapper::LogError("Consent Dialog did not close successfully. Error: " +
                               closed.error().message());
    }
    frameToken_ = SupportSystem::OnUpdateFrame.Subscribe([this, onClosed](float) {
        SupportSystem::OnUpdateFrame.Unsubscribe(*frameToken_);
        // Cleared before onClosed runs, because Show refuses to open while the token is set.
        frameToken_.reset();
        if (onClosed) {
            onClosed();
        }
    });
}

}  // namespace korvel::Plovets::UI::Views
