// The home tab's presenter, for the whole run: on opening the tab it refills its one view model
// from the level manager, the game flow and the task system and opens the home screen; it hears
// the bookstore's section unlocks while the tab is open; its play button starts the next level
// and its tasks button opens the tasks panel, whose presenter it owns.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/sorbel/Core/Sorbel.h"
#include "game/CoreGameplay/LevelParameters.h"
#include "game/Infrastructure/Haptics/HapticSystem.h"
#include "game/Metagame/Bookstore/ISectionUnlockObserver.h"
#include "game/UI/IUIMain.h"
#include "game/UI/Screens/HomePanelProperty.h"
#include "game/UI/Views/TaskView.h"

namespace korvel::Plovets::Metagame {
class BookstoreSystem;
class TaskSystem;
}  // namespace korvel::Plovets::Metagame

namespace korvel::Plovets::UI::Views {

class HomeView final : public Metagame::ISectionUnlockObserver {
public:
    struct Services {
        std::shared_ptr<Infrastructure::HapticSystem> haptics;
        std::weak_ptr<Metagame::BookstoreSystem> bookstore;
        std::weak_ptr<Metagame::TaskSystem> tasks;
        // The level the play button starts.
        std::function<CoreGameplay::LevelParameters()> nextLevel;
        // The game flow's level index.
        std::function<int()> levelIndex;
        // Asks the game flow to start the next level.
        std::function<void()> play;
        // What the tasks panel is built with.
        TaskView::Services taskPanel;
    };

    // root lives for the whole run; uiMain is kept for the panels home hands over to.
    HomeView(korvel::Commons::Sorbel::Sorbel& root, IUIMain* uiMain, Services services);
    ~HomeView() override;
    HomeView(const HomeView&) = delete;
    HomeView& operator=(const HomeView&) = delete;

    void OpenPanel();
    void ClosePanel();
    // Closes the screen only.
    void Close();
    void ObjectSelectionPanelClosed(bool willPlayBuildAnimation);
    void NewSectionUnlocked(const std::string& id) override;

    void OnPlayCommand();
    void OnOpenTasksPanelCommand();

    const std::shared_ptr<Screens::HomePanelProperty>& Property() const { return property_; }
    TaskView& GetTaskView() const { return *taskView_; }

private:
    void PlayButtonFeedback();
    void StopHearingSectionUnlocks();

    korvel::Commons::Sorbel::Sorbel& root_;
    IUIMain* uiMain_;
    Services services_;
    std::shared_ptr<Screens::HomePanelProperty> property_;
    std::unique_ptr<TaskView> taskView_;
    bool hearingUnlocks_ = false;
};

}  // namespace korvel::Plovets::UI::Views
