// Opening the section-complete panel, holding its rewards back and flying them on closing.
#include "game/UI/Views/SectionCompletePanelView.h"

#include <utility>

#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/UI/UIButtonData.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Views {

using korvel::Commons::Utility::Debug::DebugWrapper;
using Elements::SectionComplete::SectionCompletePanelProperty;

// Runs one showing of the section-complete panel at a time, from opening to the callback that lets
// the waiting caller go on. Opening builds a fresh property, fills it from the current section and
// hands its reward slots to the feedback controller; closing asks for the slots again and has the
// rewards played from them. The callback is kept in onPanelClosed_ between the two, and is emptied
// as it is run. Each service may be unset, and its step is then skipped.
SectionCompletePanelView::SectionCompletePanelView(
    korvel::Commons::Sorbel::Sorbel& root,
    std::shared_ptr<Feedback::UIFeedbackController> feedback, Services services)
    : root_(root), feedback_(std::move(feedback)), services_(std::move(services)) {}

void SectionCompletePanelView::OpenSectionCompletePanel(std::function<void()> onPanelClosed) {
    onPanelClosed_ = std::move(onPanelClosed);
    property_ = std::make_shared<SectionCompletePanelProperty>();
    // Without a current section the panel still opens, with the texts and rewards that a new
    // property starts with.
    if (const auto section = services_.currentSection ? services_.currentSection() : nullptr) {
        property_->TitleText = section->TitleToDisplay;
        property_->MessageText = section->MessageToDisplay;
        property_->Rewards = section->Rewards;
    }
    // Sections carry no picture of their own: the panel keeps its authored one.
    property_->SectionSprite.clear();
    if (services_.infiniteLivesIcon)
        property_->InfiniteLivesRewardSprite = services_.infiniteLivesIcon();
    // With no service to ask, the slot count is 0.
    property_->MaxSectionRewardCount = services_.maxRewardCount ? services_.maxRewardCount() : 0;
    // The command captures a plain this, so the presenter has to outlive any use of the property.
    property_->OnClosePanelCommand = [this] { CloseSectionCompletePanelCommand(); };

    auto result = root_.Open(UIElementNames::SectionCompletePanel, property_);
    if (!result.IsSuccess()) {
        DebugWrapper::Log("Section Complete Panel did not open successfully. Error: " +
                          result.error().message());
        // Nothing is on screen for the player to close: the rewards stay counted in as they
        // are and whoever waits for the panel goes on now.
        if (auto done = std::exchange(onPanelClosed_, {}))
            done();
        return;
    }
    // Sound and rewards come only after a successful Open; the failure path above has already
    // returned.
    if (services_.sectionCompletedEffect)
        services_.sectionCompletedEffect();
    if (feedback_)
        feedback_->SectionCompleteRewardsReceived(property_->TriggerGetSectionRewards());
}

// The slots are read before Close, while the panel that owns them is still active. The callback
// comes last, so the caller goes on after the flight has been requested and the panel told to
// close.
void SectionCompletePanelView::CloseSectionCompletePanelCommand() {
    PlayButtonFeedback();
    if (feedback_ && property_)
        feedback_->PlaySectionCompleteRewardsFeedback(property_->TriggerGetSectionRewards());
    // A panel that is no longer active is not closed again, but the callback below still runs. A
    // failed Close is logged and does not hold the caller back either.
    if (root_.IsActive(UIElementNames::SectionCompletePanel)) {
        auto result = root_.Close(UIElementNames::SectionCompletePanel);
        if (!result.IsSuccess()) {
            DebugWrapper::Log("Section Complete Panel did not close successfully. Error: " +
                              result.error().message());
        }
    }
    // The member is emptied before the call. A second close then finds nothing to run, and a
    // callback that opens the panel again can store a new one without losing it.
    if (auto done = std::exchange(onPanelClosed_, {}))
        done();
}

void SectionCompletePanelView::PlayButtonFeedback() {
    if (services_.haptics) {
        services_.haptics->Trigger(
            static_cast<Infrastructure::HapticFeedbackType>(UIButtonData::ButtonFeedback));
    }
    root_.TriggerSubElementEvent(UIElementNames::SectionCompletePanel, "OnCloseCommand",
                                 UIElementNames::SubElementEvents::GenericButtonPress);
}

}  // namespace korvel::Plovets::UI::Views
