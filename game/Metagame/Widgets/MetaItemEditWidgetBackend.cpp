// The item-edit widget's statuses and the edit mode's start and end.
#include "game/Metagame/Widgets/MetaItemEditWidgetBackend.h"

#include "game/Metagame/Bookstore/BookstoreSystem.h"
#include "game/Metagame/Widgets/MetaItemEditStatus.h"

namespace korvel::Plovets::Metagame {

MetaItemEditWidgetBackend::MetaItemEditWidgetBackend(std::weak_ptr<IWidgetSystem> widgetSystem,
                                                     std::weak_ptr<BookstoreSystem> bookstore,
                                                     MetaItemEditSettings settings)
    : widgetSystem_(std::move(widgetSystem)),
      bookstore_(std::move(bookstore)),
      settings_(std::move(settings)) {
    // Editing opens the moment its section is finished, not at the next visit.
    if (auto sections = bookstore_.lock())
        sections->RegisterOnSectionCompletedEvent(this);
}

MetaItemEditWidgetBackend::~MetaItemEditWidgetBackend() {
    if (auto sections = bookstore_.lock())
        sections->UnregisterOnSectionCompletedEvent(this);
}

void MetaItemEditWidgetBackend::OnGameFlowStateChanged(Gameflow::GameFlowState state) {
    auto widgets = widgetSystem_.lock();
    if (!widgets)
        return;
    if (state == Gameflow::GameFlowState::MetaLoaded) {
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

std::shared_ptr<const WidgetStatus> MetaItemEditWidgetBackend::EvaluateStatus(
    const std::string& justCompleted) const {
    if (!settings_.IsMetaItemEditAvailable)
        return std::make_shared<MetaItemEditStatus::NotAvailable>();
    if (settings_.IsDebugging)
        return std::make_shared<MetaItemEditStatus::Enabled>();
    auto bookstore = bookstore_.lock();
    const std::string& needed = settings_.SectionToCompleteForEditToActivate;
    if ((!justCompleted.empty() && justCompleted == needed) ||
        (bookstore && bookstore->IsSectionCompleted(needed)))
        return std::make_shared<MetaItemEditStatus::Enabled>();
    return std::make_shared<MetaItemEditStatus::Disabled>();
}

std::string MetaItemEditWidgetBackend::SectionToCompleteName() const {
    const std::string& id = settings_.SectionToCompleteForEditToActivate;
    auto bookstore = bookstore_.lock();
    return bookstore ? bookstore->SectionDisplayName(id) : id;
}

void MetaItemEditWidgetBackend::OnWidgetCreated(WidgetHandle widget) {
    if (auto view = editView_.lock()) {
        view->SetWidget(widget);
        view->SetStatus(EvaluateStatus());
    }
}

void MetaItemEditWidgetBackend::SetStatus(std::shared_ptr<const WidgetStatus> status) {
    if (auto view = editView_.lock())
        view->SetStatus(std::move(status));
}

void MetaItemEditWidgetBackend::SectionCompleted(const PlovetsMetaSection& section) {
    // Observers hear of a section before the bookstore counts it as completed.
    SetStatus(EvaluateStatus(section.name));
}

void MetaItemEditWidgetBackend::OnEditModeCommand() {
    auto bookstore = bookstore_.lock();
    if (!bookstore)
        return;
    std::weak_ptr<MetaItemEditWidgetBackend> self = weak_from_this();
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
