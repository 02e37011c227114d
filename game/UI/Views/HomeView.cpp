// The home tab's opening, closing, refreshes and commands.
#include "game/UI/Views/HomeView.h"

#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/Metagame/Bookstore/BookstoreSystem.h"
#include "game/Metagame/Tasks/TaskSystem.h"
#include "game/UI/UIButtonData.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Views {

using korvel::Commons::Utility::Debug::DebugWrapper;

// Gathers what the home screen shows into one long-lived view model and runs its two buttons.
// OpenPanel fills the model before opening the screen, and the later updates write to the model
// first and then trigger its events, so listeners read current values. The section-unlock
// registration is tracked apart from the screen: ClosePanel ends it, while Close leaves it in
// place. Every service may be absent, in which case the model keeps the value it had or falls back
// to a default.
HomeView::HomeView(korvel::Commons::Sorbel::Sorbel& root, IUIMain* uiMain, Services services)
    : root_(root), uiMain_(uiMain), services_(std::move(services)),
      property_(std::make_shared<Screens::HomePanelProperty>()),
      taskView_(std::make_unique<TaskView>(root, services_.taskPanel)) {
    (void)uiMain_;
    property_->OnPlayCommand = [this] { OnPlayCommand(); };
    property_->OnOpenTasksPanelCommand = [this] { OnOpenTasksPanelCommand(); };
}

// The bookstore was given a bare this, so the registration has to end before the object does.
HomeView::~HomeView() { StopHearingSectionUnlocks(); }

void HomeView::OpenPanel() {
    if (root_.IsActive(UIElementNames::HomeScreen))
        return;
    // The flag prevents a second registration when the screen was shut with Close, which keeps the
    // first one, and is then opened again.
    if (auto bookstore = services_.bookstore.lock(); bookstore && !hearingUnlocks_) {
        bookstore->AddToSectionUnlockListeners(this);
        hearingUnlocks_ = true;
    }
    if (services_.nextLevel)
        property_->NextLevelParameters = services_.nextLevel();
    // The index counts from zero and the player's number from one: index 0 shows as level 1, and
    // so does a missing levelIndex.
    property_->StandardLevelNumber = (services_.levelIndex ? services_.levelIndex() : 0) + 1;
    if (auto tasks = services_.tasks.lock()) {
        property_->TaskProgress = tasks->GetTaskProgressAmount();
        property_->HasAvailableTask = tasks->HasAtLeastOneAffordableTask();
    }
    auto result = root_.Open(UIElementNames::HomeScreen, property_);
    if (!result.IsSuccess()) {
        DebugWrapper::Log("Home Panel did not open successfully. Error: " +
                          result.error().message());
    }
}

void HomeView::ClosePanel() {
    StopHearingSectionUnlocks();
    // The tasks panel belongs to this view and goes before the home screen does.
    taskView_->ClosePanel();
    Close();
}

void HomeView::Close() {
    if (!root_.IsActive(UIElementNames::HomeScreen))
        return;
    auto result = root_.Close(UIElementNames::HomeScreen);
    if (!result.IsSuccess()) {
        DebugWrapper::Log("Home Panel did not close successfully. Error: " +
                          result.error().message());
    }
}

void HomeView::StopHearingSectionUnlocks() {
    if (!hearingUnlocks_)
        return;
    // Cleared even when the bookstore is already gone, so a repeated call does nothing and the
    // next OpenPanel can register afresh.
    hearingUnlocks_ = false;
    if (auto bookstore = services_.bookstore.lock())
        bookstore->RemoveFromSectionUnlockListeners(this);
}

void HomeView::ObjectSelectionPanelClosed(bool willPlayBuildAnimation) {
    // Placing an item may have changed what the player can afford, so the flag is read again
    // before the trigger below.
    if (auto tasks = services_.tasks.lock())
        property_->HasAvailableTask = tasks->HasAtLeastOneAffordableTask();
    property_->TriggerItemPlaced(willPlayBuildAnimation);
}

void HomeView::NewSectionUnlocked(const std::string& id) {
    // An empty id resets the progress to zero without asking the task system. Any other id takes
    // the current progress, or keeps the old one if the task system is gone; the update is
    // triggered in each case.
    if (id.empty()) {
        property_->TaskProgress = 0.0f;
    } else if (auto tasks = services_.tasks.lock()) {
        property_->TaskProgress = tasks->GetTaskProgressAmount();
    }
    property_->TriggerTaskProgressUpdated();
}

void HomeView::OnPlayCommand() {
    // Feedback comes first because it addresses the home screen, and starting a level may change
    // what is on screen.
    PlayButtonFeedback();
    if (services_.play)
        services_.play();
}

void HomeView::OnOpenTasksPanelCommand() {
    PlayButtonFeedback();
    taskView_->OpenTasksPanel();
}

void HomeView::PlayButtonFeedback() {
    if (services_.haptics) {
        services_.haptics->Trigger(
            static_cast<Infrastructure::HapticFeedbackType>(UIButtonData::ButtonFeedback));
    }
    root_.TriggerSubElementEvent(UIElementNames::HomeScreen, "OnPlayCommand",
                                 UIElementNames::SubElementEvents::GenericButtonPress);
}

}  // namespace korvel::Plovets::UI::Views
