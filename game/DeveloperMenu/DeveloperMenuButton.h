// The developer-menu button. On a phone it sits on the home screen of a test device; in
// the window its key (`d`) presses it. Either way it only asks for the menu: the menu
// listens to OnDeveloperMenuOpenRequest. Created only in a developer build.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace korvel::Plovets::DeveloperMenu {

class DeveloperMenuButton final : public engine::Component {
public:
    static constexpr char Key = 'd';
    static inline engine::Event<> OnDeveloperMenuOpenRequest;

    static void OnDeveloperMenuButtonClicked() { OnDeveloperMenuOpenRequest.Raise(); }

protected:
    void Update() override;
};

}  // namespace korvel::Plovets::DeveloperMenu
