// The no-ads widget's view: it keeps the UI root for the offer it opens; a level start changes
// nothing for it.
#pragma once

#include "game/UI/Views/SideMenu/IWidgetView.h"

namespace korvel::Plovets::UI::Views::SideMenu {

class NoAdsWidgetView final : public IWidgetView {
public:
    void Setup(korvel::Commons::Sorbel::Sorbel& root) override { root_ = &root; }
    void HandleLevelStart() override {}
    [[nodiscard]] korvel::Commons::Sorbel::Sorbel* Root() const { return root_; }

private:
    // The root lives for the whole run.
    korvel::Commons::Sorbel::Sorbel* root_ = nullptr;
};

}  // namespace korvel::Plovets::UI::Views::SideMenu
