// The item-edit presenter.
#include "game/UI/Views/ItemEdit/MetaItemEditEditView.h"

#include <stdexcept>

#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/Metagame/Widgets/MetaItemEditStatus.h"
#include "game/UI/SidePanelUiEvents.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/Views/ItemEdit/EditModeSelectionOverlay.h"
#include "game/UI/Views/ItemEdit/EditModeUnlockWarningDialog.h"

namespace korvel::Plovets::UI::Views::ItemEdit {

using korvel::Commons::Utility::Debug::DebugWrapper;
namespace Status = Metagame::MetaItemEditStatus;

namespace {

// Links the item-edit button, its back end and two panels. Setup subscribes to the button's press
// and to the game flow, whose first change finds the back end and registers this view with it.
// SetStatus stores each status, passes it to the widget and opens or closes the strip; a later
// press is answered from that stored status. The back end is held weakly, so commands do nothing
// once it is gone.
constexpr const char* kOverlay = "EditModeSelectionOverlay";
constexpr const char* kWarning = "EditModeUnlockWarningDialog";

template <class T>
bool Is(const std::shared_ptr<const Metagame::WidgetStatus>& status) {
    return dynamic_cast<const T*>(status.get()) != nullptr;
}

}  // namespace

MetaItemEditEditView::MetaItemEditEditView(
    engine::Event<Gameflow::GameFlowState>* gameFlowChanged,
    std::function<std::shared_ptr<Metagame::MetaItemEditWidgetBackend>()> backend)
    : gameFlowChanged_(gameFlowChanged), findBackend_(std::move(backend)) {}

void MetaItemEditEditView::Setup(korvel::Commons::Sorbel::Sorbel& root) {
    sorbel_ = &root;
    // The handlers hold a weak pointer, so the subscriptions neither keep this view alive nor call
    // it once it is gone. The view must already be owned by a shared_ptr here; otherwise the
    // pointer is empty and both events pass unheard.
    std::weak_ptr<MetaItemEditEditView> weak = weak_from_this();
    pressed_ = SidePanelUiEvents::OnMetaEditButtonPressed.SubscribeScoped([weak] {
        if (auto self = weak.lock())
            self->OnMetaEditButtonPressed();
    });
    if (gameFlowChanged_ != nullptr) {
        flowChanged_ = gameFlowChanged_->SubscribeScoped([weak](Gameflow::GameFlowState state) {
            if (auto self = weak.lock())
                self->OnFirstGameFlowChange(state);
        });
    }
}

void MetaItemEditEditView::OnFirstGameFlowChange(Gameflow::GameFlowState) {
    if (!backend_.expired())
        return;
    // An empty finder counts as no back end. The subscription is dropped below in either case, so
    // the search is made once.
    auto backend = findBackend_ ? findBackend_() : nullptr;
    if (backend) {
        backend_ = backend;
        backend->RegisterView(weak_from_this());
    }
    // Unsubscribing inside the raise is safe: the event raises over a snapshot.
    flowChanged_ = {};
}

void MetaItemEditEditView::CloseOverlay() {
    if (sorbel_ != nullptr)
        sorbel_->CloseIfOpen({kOverlay});
}

void MetaItemEditEditView::SetStatus(std::shared_ptr<const Metagame::WidgetStatus> status) {
    if (!status)
        throw std::out_of_range("status: none given");
    status_ = status;
    if (auto* widget = widget_.Get())
        widget->SetStatus(status);
    if (Is<Status::Activated>(status)) {
        auto property = std::make_shared<EditModeSelectionOverlayProperties>();
        std::weak_ptr<MetaItemEditEditView> weak = weak_from_this();
        property->OnCloseCommand = [weak] {
            if (auto self = weak.lock())
                self->OnCloseCommand();
        };
        // A repeated Activated status finds the strip open and leaves it there, with the command
        // it was opened with.
        if (sorbel_ != nullptr && !sorbel_->IsActive(kOverlay)) {
            auto opened = sorbel_->OpenWith(kOverlay, property, "", false, {});
            if (!opened.IsSuccess())
                DebugWrapper::Log(opened.error().message());
        }
    } else if (Is<Status::Customizing>(status) || Is<Status::Enabled>(status)) {
        CloseOverlay();
    } else if (!Is<Status::Disabled>(status) && !Is<Status::NotAvailable>(status)) {
        throw std::out_of_range("status: not an item-edit status");
    }
}

// The name is inserted as it is: "Cafe" gives "You must complete Cafe to unlock item edit mode.",
// an empty name the general sentence.
std::string MetaItemEditEditView::WarningContent(const std::string& sectionName) {
    if (sectionName.empty())
        return "You must complete more of the bookstore to unlock item edit mode.";
    return "You must complete " + sectionName + " to unlock item edit mode.";
}

void MetaItemEditEditView::OnMetaEditButtonPressed() {
    if (!status_)
        return;
    // Enabled asks the back end for the edit mode and Disabled opens the warning; in any other
    // status the press does nothing.
    if (Is<Status::Enabled>(status_)) {
        CloseOverlay();
        if (auto backend = backend_.lock())
            backend->OnEditModeCommand();
    } else if (Is<Status::Disabled>(status_) && sorbel_ != nullptr) {
        auto property = std::make_shared<EditModeUnlockWarningProperty>();
        property->SetTitle(WarningTitle);
        auto backend = backend_.lock();
        // With no back end the name is empty, which picks the general sentence.
        property->SetContent(WarningContent(backend ? backend->SectionToCompleteName() : ""));
        auto opened = sorbel_->OpenWith(kWarning, property, "", false, {});
        if (!opened.IsSuccess())
            DebugWrapper::Log(opened.error().message());
    }
}

// The strip is closed here directly, so it goes even when no back end is left to send a new
// status.
void MetaItemEditEditView::OnCloseCommand() {
    CloseOverlay();
    if (auto backend = backend_.lock())
        backend->DisableEditModeCommand();
}

}  // namespace korvel::Plovets::UI::Views::ItemEdit
