// The race UI controller's forwarding.
#include "commons/fakeracesystem/Ui/FakeRaceUIControllerBase.h"

#include <algorithm>

#include "commons/utilities/Extensions/ListExtensions.h"

namespace korvel::Commons::FakeRaceSystem::Ui {

// Stands between the race and its two displays, the view and the button. The constructor makes a
// button press open the view, SetFakeRaceSystem links the race and the controller to each other,
// and time and state updates then go to the view first and the button second. The controller must
// already be owned by a shared_ptr when SetFakeRaceSystem runs, since shared_from_this throws
// otherwise.
FakeRaceUIControllerBase::FakeRaceUIControllerBase(std::shared_ptr<IFakeRaceView> view,
                                                   engine::Handle<engine::Component> buttonComponent,
                                                   IFakeRaceButton* button)
    : view_(std::move(view)), buttonComponent_(std::move(buttonComponent)), button_(button) {
    if (auto* b = Button()) {
        // The controller owns the view; the button only calls back while it lives.
        std::weak_ptr<IFakeRaceView> weakView = view_;
        b->Setup([weakView] {
            if (auto v = weakView.lock())
                v->Open();
        });
    }
}

// The raw button_ pointer cannot tell whether its object still exists, so it is used only while
// the component handle resolves. Both must therefore refer to the same component.
IFakeRaceButton* FakeRaceUIControllerBase::Button() const {
    return buttonComponent_.Get() != nullptr ? button_ : nullptr;
}

void FakeRaceUIControllerBase::SetFakeRaceSystem(std::weak_ptr<IFakeRaceSystem> raceSystem) {
    raceSystem_ = raceSystem;
    // The view gets the race before the race gets this controller, so an update sent from within
    // SetUIController finds the view connected.
    if (view_)
        view_->SetFakeRaceSystem(raceSystem_);
    if (auto race = raceSystem_.lock())
        race->SetUIController(shared_from_this());
}

void FakeRaceUIControllerBase::OnRaceRemainingTimeUpdated(std::int32_t remaining,
                                                          std::int32_t duration) {
    if (view_)
        view_->OnRaceRemainingTimeUpdated(remaining, duration);
    if (auto* b = Button())
        b->OnRaceRemainingTimeUpdated(remaining, duration);
}

void FakeRaceUIControllerBase::OnRaceStateUpdated(RaceState state) {
    if (view_)
        view_->OnRaceStateUpdated(state);
    if (auto* b = Button())
        b->OnRaceStateUpdated(state);
}

void FakeRaceUIControllerBase::OnRaceRankingsUpdated() {
    if (view_)
        view_->OnRaceRankingsUpdated();
}

std::vector<std::int32_t> FakeRaceUIControllerBase::GetUniqueIconList(std::int32_t count) {
    // Shuffles the member list in place and takes its front, so icons are distinct within one call
    // but may come again in the next.
    korvel::Commons::Extensions::ListExtensions::Shuffle(iconIndexList_);
    // The clamp keeps the range inside the list: a count of 15 gives all 12 icons, and -1 gives
    // none.
    const auto n = static_cast<std::size_t>(std::clamp<std::int32_t>(count, 0, static_cast<std::int32_t>(iconIndexList_.size())));
    return {iconIndexList_.begin(), iconIndexList_.begin() + static_cast<std::ptrdiff_t>(n)};
}

void FakeRaceUIControllerBase::OnRaceButtonPressed() {
    if (view_)
        view_->Open();
}

}  // namespace korvel::Commons::FakeRaceSystem::Ui
