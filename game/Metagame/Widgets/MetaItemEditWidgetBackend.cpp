// The item-edit widget's statuses and the edit mode's start and end.
#include "game/Metagame/Widgets/MetaItemEditWidgetBackend.h"

#include "game/Metagame/Bookstore/BookstoreSystem.h"
#include "game/Metagame/Widgets/MetaItemEditStatus.h"

namespace korvel::Plovets::Metagame {

// Keeps the item-edit widget's status in step with the game. Loading the meta requests the widget,
// its delivery hands it to the registered view with a freshly computed status, and each completed
// section recomputes that status. A press starts the bookstore's edit mode, whose two callbacks
// push the later statuses. The widget system, bookstore and view are held weakly, so a step whose
// target is gone does nothing or falls back.
MetaItemEditWidgetBackend::MetaItemEditWidgetBackend(std::weak_ptr<IWidgetSystem> widgetSystem,
                                                     std::weak_ptr<BookstoreSystem> bookstore,
                                                     MetaItemEditSettings settings)
    : widgetSystem_(std::move(widgetSystem)),
      bookstore_(std::move(bookstore)),
      settings_(std::move(settings)) {}

void MetaItemEditWidgetBackend::OnGameFlowStateChanged(Gameflow::GameFlowState state) {
    auto widgets = widgetSystem_.lock();
    if (!widgets)
        return;
    if (state == Gameflow::GameFlowState::MetaLoaded) {
        // The request can wait in the widget system until the bar has an endpoint, so the callback
        // holds this object weakly and does nothing if it has died by then. A shared_ptr must own
        // this object: otherwise weak_from_this is empty and the widget never reaches the view.
        std::weak_ptr<MetaItemEditWidgetBackend> self = weak_from_this();
        widgets->CreateWidget(WidgetType::MetaItemEdit, WidgetTarget::LeftBar,
                              [self](WidgetHandle widget) {
                                  if (auto backend = self.lock())
                                      backend->OnWidgetCreated(widget);
                              });
    } else if (state == Gameflow::GameFlowState::LoadingCore) {
        widgets->HideWidget(WidgetType::MetaItemEdit, WidgetTarget::LeftBar);
    }
}

// The tests run in order of priority: with IsMetaItemEditAvailable false and IsDebugging true the
// result is still NotAvailable. An expired bookstore counts as an uncompleted section and gives
// Disabled.
std::shared_ptr<const WidgetStatus> MetaItemEditWidgetBackend::EvaluateStatus() const {
    if (!settings_.IsMetaItemEditAvailable)
        return std::make_shared<MetaItemEditStatus::NotAvailable>();
    if (settings_.IsDebugging)
        return std::make_shared<MetaItemEditStatus::Enabled>();
    auto bookstore = bookstore_.lock();
    if (bookstore && bookstore->IsSectionCompleted(settings_.SectionToCompleteForEditToActivate))
        return std::make_shared<MetaItemEditStatus::Enabled>();
    return std::make_shared<MetaItemEditStatus::Disabled>();
}

// Falls back to the raw section id when the bookstore is gone.
std::string MetaItemEditWidgetBackend::SectionToCompleteName() const {
    const std::string& id = settings_.SectionToCompleteForEditToActivate;
    auto bookstore = bookstore_.lock();
    return bookstore ? bookstore->SectionDisplayName(id) : id;
}

void MetaItemEditWidgetBackend::OnWidgetCreated(WidgetHandle widget) {
    // The widget is not kept here, so a view registered after this point does not receive it.
    if (auto view = editView_.lock()) {
        view->SetWidget(widget);
        view->SetStatus(EvaluateStatus());
    }
}

void MetaItemEditWidgetBackend::SetStatus(std::shared_ptr<const WidgetStatus> status) {
    if (auto view = editView_.lock())
        view->SetStatus(std::move(status));
}

void MetaItemEditWidgetBackend::SectionCompleted(const PlovetsMetaSection&) {
    SetStatus(EvaluateStatus());
}

void MetaItemEditWidgetBackend::OnEditModeCommand() {
    auto bookstore = bookstore_.lock();
    if (!bookstore)
        return;
    std::weak_ptr<MetaItemEditWidgetBackend> self = weak_from_this();
    // The first callback puts the widget back to Enabled, the second moves it to Customizing.
    bookstore->ActivateEditModeCommand(
        [self] {
            if (auto backend = self.lock())
                backend->SetStatus(std::make_shared<MetaItemEditStatus::Enabled>());
        },
        [self] {
            if (auto backend = self.lock())
                backend->SetStatus(std::make_shared<MetaItemEditStatus::Customizing>());
        });
    SetStatus(std::make_shared<MetaItemEditStatus::Activated>());
}

void MetaItemEditWidgetBackend::DisableEditModeCommand() {
    if (auto bookstore = bookstore_.lock())
        bookstore->DeactivateEditModeCommand();
}

}  // namespace korvel::Plovets::Metagame
