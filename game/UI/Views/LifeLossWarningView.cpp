// The life-loss warning's commands.
#include "game/UI/Views/LifeLossWarningView.h"

#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/Gameflow/GameFx/GameFxEvents.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Views {

using korvel::Commons::Utility::Debug::DebugWrapper;

// Builds the life-loss warning, registers it with the lives system and carries out its popup's
// commands. Registration needs a shared pointer to the finished object, so it happens here and not
// in the constructor; a view constructed directly is not registered. A request from the lives
// system and the popup's quit button both end in OnQuitLevelCommand.
std::shared_ptr<LifeLossWarningView> LifeLossWarningView::Create(
    korvel::Commons::Sorbel::Sorbel& root, IUIMain& uiMain, Services services) {
    auto view = std::make_shared<LifeLossWarningView>(root, uiMain, std::move(services));
    if (view->services_.lives) {
        view->services_.lives->SetLifeLossWarningUI(view);
    }
    return view;
}

LifeLossWarningView::LifeLossWarningView(korvel::Commons::Sorbel::Sorbel& root, IUIMain& uiMain,
                                         Services services)
    : root_(root),
      uiMain_(uiMain),
      services_(std::move(services)),
      feedback_(root, services_.haptics, UIElementNames::LifeLossWarningPopup, "OnCloseCommand"),
      property_(std::make_shared<Elements::PlayerLives::LifeLossWarningPopupProperty>()) {
    property_->OnQuitLevelCommand = [this] { OnQuitLevelCommand(); };
    property_->OnCloseCommand = [this] { OnCloseCommand(); };
}

void LifeLossWarningView::ShowLifeLossWarningPopup(bool) {
    OnQuitLevelCommand();
}

void LifeLossWarningView::Open() {
    if (root_.IsActive(UIElementNames::LifeLossWarningPopup)) {
        return;
    }
    // Asked again at each opening, because the same property serves them all. Without a lives
    // system the continue button is hidden.
    property_->ShowContinueButton =
        services_.lives && services_.lives->IsContinueButtonVisibleOnLifeLossWarningPopup();
    auto result = root_.Open(UIElementNames::LifeLossWarningPopup, property_);
    if (!result.IsSuccess()) {
        DebugWrapper::Log("Life Loss Warning Panel did not open successfully. Error: " +
                          result.error().message());
        return;
    }
    // Reached only when this call has really opened the popup, so neither a failed opening nor a
    // popup already on screen sets off the effect.
    if (services_.fx) {
        services_.fx->Invoke(Gameflow::GameFx::GameFxEvents::AboutToLoseLives);
    }
}

// Works with or without the popup on screen: the level is quit first, and OnCloseCommand then
// returns early if there is nothing to close.
void LifeLossWarningView::OnQuitLevelCommand() {
    feedback_.Play();
    uiMain_.OnQuitLevelButtonPressed();
    OnCloseCommand();
}

void LifeLossWarningView::OnCloseCommand() {
    feedback_.Play();
    if (!root_.IsActive(UIElementNames::LifeLossWarningPopup)) {
        return;
    }
    auto result = root_.Close(UIElementNames::LifeLossWarningPopup);
    if (!result.IsSuccess()) {
        DebugWrapper::Log("Life Loss Warning Panel did not close successfully. Error: " +
                          result.error().message());
    }
}

}  // namespace korvel::Plovets::UI::Views
