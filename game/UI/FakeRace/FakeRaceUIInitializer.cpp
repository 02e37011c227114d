// Wiring the race's UI.
#include "game/UI/FakeRace/FakeRaceUIInitializer.h"

#include "game/UI/FakeRace/FakeRaceButton.h"
#include "game/UI/FakeRace/FakeRaceView.h"

namespace korvel::Plovets::UI::FakeRace {

using korvel::Commons::FakeRaceSystem::Ui::FakeRaceUIControllerBase;

// Builds the race UI in two steps, because the button arrives through a callback. Initialize
// stores the root and requests the widget; the callback then creates the view and the controller
// and connects them to the race. The race and widget systems are held weakly, so this object keeps
// neither alive.
FakeRaceUIInitializer::FakeRaceUIInitializer(
    std::weak_ptr<korvel::Commons::FakeRaceSystem::IFakeRaceSystem> raceSystem,
    std::weak_ptr<Metagame::IWidgetSystem> widgetSystem, std::function<void()> haptics)
    : raceSystem_(std::move(raceSystem)),
      widgetSystem_(std::move(widgetSystem)),
      haptics_(std::move(haptics)) {}

void FakeRaceUIInitializer::Initialize(korvel::Commons::Sorbel::Sorbel& root) {
    root_ = &root;
    auto widgets = widgetSystem_.lock();
    if (!widgets)
        return;
    // The callback may outlive this object. alive_ is destroyed with it, so the weak copy then
    // fails to lock and the captured this is not touched.
    std::weak_ptr<bool> alive = alive_;
    widgets->CreateWidget(Metagame::WidgetType::FakeRace, Metagame::WidgetTarget::LeftBar,
                          [this, alive](Metagame::WidgetHandle widget) {
                              if (alive.lock())
                                  OnFakeRaceWidgetCreatedCallback(widget);
                          });
}

void FakeRaceUIInitializer::OnFakeRaceWidgetCreatedCallback(Metagame::WidgetHandle widget) {
    auto* button = widget.As<FakeRaceButton>();
    // Stops if the widget is of another type or Initialize has not yet supplied the root, which
    // the view needs.
    if (button == nullptr || root_ == nullptr)
        return;
    button->haptics = haptics_;
    auto view = std::make_shared<FakeRaceView>(*root_, haptics_);
    controller_ = std::make_shared<FakeRaceUIControllerBase>(
        view, engine::Handle<engine::Component>(static_cast<engine::Component*>(button)), button);
    controller_->SetFakeRaceSystem(raceSystem_);
}

}  // namespace korvel::Plovets::UI::FakeRace
