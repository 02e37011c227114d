// The launch sequence's presenter.
#include "game/UI/Launch/LaunchView.h"

#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Launch {

using korvel::Commons::Utility::Debug::DebugWrapper;

// Ties the launch screen to the support system through a shared property. The constructor wires
// both ends: the bar's end calls back here, and the services' completion is passed to the
// property, at once if it has already come. Open then shows the screen with that property, and the
// bar's end closes it and runs the loading callback. Without a support system, someone else has to
// report the completion.
LaunchView::LaunchView(korvel::Commons::Sorbel::IUiWindowManager& root,
                       korvel::Commons::Support::SupportSystem* support,
                       std::function<void()> onLoadingComplete)
    : root_(root),
      property_(std::make_shared<LaunchScreenProperty>()),
      onLoadingCompleteCallback_(std::move(onLoadingComplete)) {
    // Holds a bare pointer to this view, so the view must outlive any use of the property's
    // callback.
    property_->OnLoadingAnimationComplete = [this] { OnLoadingAnimationComplete(); };
    if (support == nullptr) {
        return;
    }
    if (support->HasCompleted()) {
        OnSupportSystemInitializationCompleted();
        return;
    }
    supportSubscription_ = support->OnInitializationCompleted().SubscribeScoped(
        [this] { OnSupportSystemInitializationCompleted(); });
}

void LaunchView::Open() {
    auto result = root_.Open(UIElementNames::LaunchScreen, property_);
    if (!result.IsSuccess()) {
        DebugWrapper::LogError("Initial Launch Panel did not open successfully. Error: " +
                               result.error().message());
    }
}

void LaunchView::OnSupportSystemInitializationCompleted() {
    // Completion is wanted once, so listening stops before the news is passed on.
    supportSubscription_.Reset();
    property_->TriggerSupportSystemInitialized();
}

void LaunchView::OnLoadingAnimationComplete() {
    auto result = root_.Close(UIElementNames::LaunchScreen);
    if (!result.IsSuccess()) {
        DebugWrapper::LogError("Initial Launch Panel did not close successfully. Error: " +
                               result.error().message());
        // The loading callback is skipped when the close fails, so it runs only after the screen
        // has closed.
        return;
    }
    if (onLoadingCompleteCallback_) {
        onLoadingCompleteCallback_();
    }
}

}  // namespace korvel::Plovets::UI::Launch
