// The launch screen: the game's name over the loading bar. When it has
// opened it starts the bar and passes the services' news on to it; when the
// bar ends it tells its property.
#pragma once

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Event.h"
#include "game/UI/Launch/LaunchScreenProperty.h"
#include "game/UI/Launch/LaunchScreenTransition.h"

namespace korvel::Plovets::UI::Launch {

class LaunchScreen final : public korvel::Commons::Sorbel::UiPanel<LaunchScreenProperty> {
public:
    // Authored: the bar.
    engine::Handle<LaunchScreenTransition> loadingAnimation;

    void OnOpened() override;
    void OnClosed() override;

private:
    engine::Subscription supportSubscription_;
    korvel::Commons::Sorbel::TransitionListenerId barListener_ = 0;
};

}  // namespace korvel::Plovets::UI::Launch
