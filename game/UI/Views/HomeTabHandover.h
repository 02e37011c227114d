// The navigation bar's part in the bookstore while the bar itself has no
// tabs to switch: a meta panel taking the screen closes the home screen and
// tells the UI root; giving it back opens the home screen again (when the
// bookstore is what the player sees) and tells the home screen whether the
// build-progress animation plays.
#pragma once

#include <functional>

#include "commons/sorbel/Core/Sorbel.h"
#include "game/UI/IUIMain.h"
#include "game/UI/Views/HomeView.h"
#include "game/UI/Views/INavigationBarView.h"

namespace korvel::Plovets::UI::Views {

class HomeTabHandover final : public INavigationBarView {
public:
    // All three live for the whole run; inBookstore answers whether the home tab belongs on
    // screen (not while a level is played).
    HomeTabHandover(korvel::Commons::Sorbel::Sorbel& root, IUIMain& uiMain, HomeView& home,
                    std::function<bool()> inBookstore);

    void CloseSettingsPanelCommand() override {}
    void ObjectSelectionPanelOpened() override;
    void ObjectSelectionPanelClosed(bool willPlayBuildAnimation) override;
    void SectionCompletePanelOpened() override;
    void SectionCompletePanelClosed() override;

private:
    // False when the object selection panel still has the screen.
    bool OpenHome();

    korvel::Commons::Sorbel::Sorbel& root_;
    IUIMain& uiMain_;
    HomeView& home_;
    std::function<bool()> inBookstore_;
};

}  // namespace korvel::Plovets::UI::Views
