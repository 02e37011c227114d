// Starting the bar and hearing it end.
#include "game/UI/Launch/LaunchScreen.h"

namespace korvel::Plovets::UI::Launch {

void LaunchScreen::OnOpened() {
    LaunchScreenTransition* bar = loadingAnimation.Get();
    if (property && bar != nullptr) {
        supportSubscription_ = property->OnSupportSystemInitialized.SubscribeScoped([this] {
            if (LaunchScreenTransition* b = loadingAnimation.Get()) {
                b->SupportInitializationCompleted();
            }
        });
        barListener_ = bar->AddListener([this](korvel::Commons::Sorbel::IUiElementTransition&,
                                               korvel::Commons::Sorbel::UiTransitionEndState) {
            if (property && property->OnLoadingAnimationComplete) {
                auto complete = property->OnLoadingAnimationComplete;
                complete();
            }
        });
        bar->Execute();
        // The news may have come before this screen listened (an enter
        // animation, or services that answered at once): it is not lost.
        if (property->HasSupportSystemInitialized()) {
            bar->SupportInitializationCompleted();
        }
    }
    UiPanel::OnOpened();
}

void LaunchScreen::OnClosed() {
    supportSubscription_.Reset();
    if (LaunchScreenTransition* bar = loadingAnimation.Get()) {
        bar->RemoveListener(barListener_);
    }
    UiPanel::OnClosed();
}

}  // namespace korvel::Plovets::UI::Launch
