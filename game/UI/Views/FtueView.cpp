// The tutorial view's control operations.
#include "game/UI/Views/FtueView.h"

#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/Gameflow/FtueFlow/Domain/EnumNames.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Views {

using Elements::Ftue::FtueTarget;
using korvel::Commons::Utility::Debug::DebugWrapper;
namespace Domain = Gameflow::FtueFlow::Domain;

// Leaves targetHandler and screen empty, because both need a weak pointer to this view, which
// exists only once a shared_ptr owns it. Most operations dereference targetHandler, so use Create
// rather than this constructor.
FtueView::FtueView(korvel::Commons::Sorbel::Sorbel& root,
                   std::shared_ptr<INavigationBarView> navigation, Services services)
    : root_(root), navigationView(std::move(navigation)), services_(std::move(services)) {}

std::shared_ptr<FtueView> FtueView::Create(korvel::Commons::Sorbel::Sorbel& root,
                                           std::shared_ptr<INavigationBarView> navigation,
                                           Services services) {
    auto view = std::make_shared<FtueView>(root, std::move(navigation), std::move(services));
    // The view owns the handler, so the handler gets a weak pointer back; a shared one would keep
    // both alive for good.
    std::weak_ptr<Gameflow::FtueFlow::Interfaces::IPlovetsFtueControl> control = view;
    view->targetHandler = std::make_unique<Elements::Ftue::FtueTargetHandler>(control);
    // Must follow the handler's creation, since the screen's property takes the handler's
    // registry.
    view->OpenScreen();
    std::weak_ptr<FtueView> self = view;
    // The callbacks hold the view weakly, so these subscriptions do not keep it alive and an event
    // that comes too late does nothing.
    view->piecePlaced_ = CoreGameplay::GameplayEvents::OnPlovetPlacedWithSuccess.SubscribeScoped(
        [self](CoreGameplay::GameplayEvents::Plovet&) {
            if (auto live = self.lock()) {
                live->OnPlovetPlacedWithSuccess();
            }
        });
    // A panel opened by the press a tutorial just waited for builds its targets a moment
    // after the tutorial starts listening for them: they are armed as they come.
    auto armLate = [self](Elements::Ftue::FtueTarget& target) {
        // Only ids with a listener are armed. If "shop" is listened to before its target exists,
        // SetArmed finds nothing, the listener stays in the map, and the target is armed here when
        // it registers or becomes visible.
        if (auto live = self.lock(); live && live->uiActionIdListeners.count(target.id) != 0) {
            target.ArmForFeedback();
        }
    };
    view->lateTarget_ = Elements::Ftue::FtueTarget::OnRegisterFtueTarget.SubscribeScoped(armLate);
    view->lateVisibleTarget_ = Elements::Ftue::FtueTarget::OnTargetIsVisible.SubscribeScoped(armLate);
    return view;
}

void FtueView::OpenScreen() {
    auto property = std::make_shared<Elements::Ftue::FtueScreenProperties>();
    property->targets = targetHandler->Registry();
    property->ftueControl = weak_from_this();
    property->flowStateChanged = services_.flowStateChanged;
    property->pieces = services_.pieces;
    auto opened = root_.OpenWith(UIElementNames::FtueScreen, property, "", true, {});
    if (!opened.IsSuccess()) {
        // Without its screen the tutorial still runs; it shows no hands or overlays.
        DebugWrapper::Log("Ftue Screen did not open successfully. Error: " +
                          opened.error().message());
        return;
    }
    // A panel of another type casts to null. The screen operations below then do nothing, just as
    // when the opening failed.
    screen = dynamic_cast<Elements::Ftue::FtueScreen*>(opened.value());
    if (auto* panel = screen.Get()) {
        targetHandler->SetOverlayRoot(panel->selectiveOverlayRoot.Get());
    }
}

void FtueView::ReportMissing(const std::string& id, const char* reason) const {
    DebugWrapper::LogWarning("[FtueView] " + std::string(reason) + " " + id);
}

// A null operation makes the lookup silent, which DisplayTarget and HideTarget use: showing or
// hiding a target that is not there is no fault. Other callers pass the text to log.
FtueTarget* FtueView::Target(const std::string& id, const char* operation) const {
    FtueTarget* target = targetHandler->Registry()->Find(id);
    if (target == nullptr && operation != nullptr) {
        ReportMissing(id, operation);
    }
    return target;
}

// Acts on the members registered at this moment; a target that joins the group later is not shown
// by this call.
void FtueView::DisplayUiGroup(const std::string& uiGroupId) {
    for (FtueTarget* target : targetHandler->Registry()->Group(uiGroupId)) {
        target->Show();
    }
}

void FtueView::HideUiGroup(const std::string& uiGroupId) {
    for (FtueTarget* target : targetHandler->Registry()->Group(uiGroupId)) {
        target->Hide();
    }
}

void FtueView::DisplayTarget(const std::string& targetId) {
    if (FtueTarget* target = Target(targetId, nullptr)) {
        target->Show();
    }
}

void FtueView::HideTarget(const std::string& targetId) {
    if (FtueTarget* target = Target(targetId, nullptr)) {
        target->Hide();
    }
}

// The result is dropped because a group may hold targets without a button.
// SetTargetButtonInteractable, which names one target, logs that case.
void FtueView::SetButtonGroupInteractable(const std::string& uiGroupId) {
    for (FtueTarget* target : targetHandler->Registry()->Group(uiGroupId)) {
        (void)target->EnableButton();
    }
}

void FtueView::SetButtonGroupNotInteractable(const std::string& uiGroupId) {
    for (FtueTarget* target : targetHandler->Registry()->Group(uiGroupId)) {
        (void)target->DisableButton();
    }
}

namespace {

// Logged as an error with the game object's name, since the target was found but lacks the part
// asked for. An id that is not registered gets only a warning from ReportMissing.
void NoButton(const FtueTarget& target) {
    DebugWrapper::LogError("There is not an associated button with the ftue target " +
                           target.gameObject().name());
}

}  // namespace

void FtueView::SetTargetButtonInteractable(const std::string& targetId) {
    if (FtueTarget* target = Target(targetId, "No tutorial target to make pressable:")) {
        if (!target->EnableButton()) NoButton(*target);
    }
}

void FtueView::SetTargetButtonNotInteractable(const std::string& targetId) {
    if (FtueTarget* target = Target(targetId, "No tutorial target to make unpressable:")) {
        if (!target->DisableButton()) NoButton(*target);
    }
}

void FtueView::SetTargetMeshRendererVisible(const std::string& targetId) {
    if (FtueTarget* target = Target(targetId, "No tutorial target to show the renderer of:")) {
        if (!target->EnableMeshrenderer()) NoButton(*target);
    }
}

void FtueView::SetTargetMeshRendererInvisible(const std::string& targetId) {
    if (FtueTarget* target = Target(targetId, "No tutorial target to hide the renderer of:")) {
        if (!target->DisableMeshrenderer()) NoButton(*target);
    }
}

void FtueView::ForceClickButton(const std::string& targetId) {
    if (FtueTarget* target = Target(targetId, "No tutorial target to press:")) {
        if (!target->ForceClickButton()) NoButton(*target);
    }
}

// False tells the caller that no target has this id yet. ListenToInputId can ignore that, because
// Create's late arming catches the target when it comes.
bool FtueView::SetArmed(const std::string& inputId, bool armed) {
    const auto& registry = *targetHandler->Registry();
    FtueTarget* target = registry.Find(inputId);
    if (target == nullptr) {
        return false;
    }
    // Find gives one target, which is enough when the id is unique.
    if (!target->willExpectMultiRegisters) {
        armed ? target->ArmForFeedback() : target->UnarmForFeedback();
        return true;
    }
    // Several targets may share this id, so the group of the one found is searched for the rest.
    // With members "slot", "slot" and "next", arming "slot" arms the first two and leaves "next"
    // alone. Targets sharing an id must therefore also share a group.
    for (FtueTarget* member : registry.Group(target->group)) {
        if (member->id == inputId) {
            armed ? member->ArmForFeedback() : member->UnarmForFeedback();
        }
    }
    return true;
}

void FtueView::ListenToInputId(const std::string& inputId, InputReceived inputReceived) {
    // There is one listener per id: the earlier one is overwritten and will not be called again.
    if (uiActionIdListeners.count(inputId) != 0) {
        ReportMissing(inputId, "A second listener replaces the first for input");
    }
    // Stored before arming, so a press finds its listener as soon as the target can report one.
    uiActionIdListeners[inputId] = std::move(inputReceived);
    (void)SetArmed(inputId, true);
}

// Does not disarm the target. A press that still arrives finds no listener and HandleButtonCommand
// drops it.
void FtueView::RemoveListener(const std::string& id) { uiActionIdListeners.erase(id); }

// The target is disarmed before the listener runs, so a listener that calls ListenToInputId for
// the same id leaves it armed; disarming afterwards would undo that. The listener stays in the map
// until RemoveListener, so the target is armed again if it registers or becomes visible once more.
void FtueView::HandleButtonCommand(const std::string& id) {
    const auto it = uiActionIdListeners.find(id);
    if (it == uiActionIdListeners.end()) {
        return;
    }
    (void)SetArmed(id, false);
    // A copy: the listener may remove itself.
    InputReceived listener = it->second;
    if (listener) {
        listener(id);
    }
}

void FtueView::ActivateFtueOverlay() {
    // Without a live screen the overlay calls do nothing and log nothing; OpenScreen has already
    // logged a failed opening.
    if (auto* panel = screen.Get()) panel->ShowSelectiveOverlay(true);
}

void FtueView::HideFtueOverlay() {
    if (auto* panel = screen.Get()) panel->ShowSelectiveOverlay(false);
}

void FtueView::ActivateCinematicOverlay() {
    if (auto* panel = screen.Get()) panel->ShowCinematicOverlay(true);
}

void FtueView::HideCinematicOverlay() {
    if (auto* panel = screen.Get()) panel->ShowCinematicOverlay(false);
}

void FtueView::MoveFtueTargetOverTheOverlay(const std::string& target) {
    // The handler gives false both for an unknown target and for one already lifted, so the
    // overlay is asked again just to log the right reason.
    if (!targetHandler->MoveOverTheOverlay(target)) {
        ReportMissing(target, targetHandler->IsOverTheOverlay(target)
                                  ? "Already over the tutorial overlay:"
                                  : "No tutorial target to lift over the overlay:");
    }
}

void FtueView::RestoreFtueTargetUnderTheOverlay(const std::string& target) {
    if (!targetHandler->RestoreUnderTheOverlay(target)) {
        ReportMissing(target, "Not over the tutorial overlay:");
    }
}

void FtueView::FocusCameraAt(const std::string& uiTargetId) {
    // Looked up before the controller is checked, so a wrong id is logged even while the bookstore
    // is not loaded.
    FtueTarget* target = Target(uiTargetId, "No tutorial target to focus the camera on:");
    // Asked for on each call and not kept, because the controller exists only while the bookstore
    // is loaded.
    auto* controller = services_.bookstoreUi ? services_.bookstoreUi() : nullptr;
    if (target == nullptr || controller == nullptr) {
        return;
    }
    controller->ForceFocusAt(target->transform().position(),
                             korvel::Commons::MetaGame::Blueprint::CameraFocusType::FtueTarget);
}

void FtueView::ReleaseCamera() {
    if (auto* controller = services_.bookstoreUi ? services_.bookstoreUi() : nullptr) {
        controller->ReleaseFocus();
    }
}

void FtueView::ForceCoinGenerationReward() {
    if (services_.forceCoinGenerationReward) {
        services_.forceCoinGenerationReward();
    }
}

void FtueView::AwaitUserAction(ActionType actionType, std::function<void()> done) {
    // One wait per action: the callback replaced here is never called, so a tutorial step relying
    // on it would not go on.
    if (userActionAwaitRecord.count(actionType) != 0) {
        ReportMissing(Domain::NameOf(Domain::FtueUserActionTypeNames, actionType),
                      "A second wait replaces the first for action");
    }
    userActionAwaitRecord[actionType] = std::move(done);
}

// Placements nobody waits for are ignored and not remembered: a wait begun afterwards needs a new
// one.
void FtueView::OnPlovetPlacedWithSuccess() {
    const auto it = userActionAwaitRecord.find(ActionType::BlockDragged);
    if (it == userActionAwaitRecord.end()) {
        return;
    }
    auto done = std::move(it->second);
    // Erased before done runs, so done may wait for the next placement at once. Erasing afterwards
    // would remove that new wait. Each wait is thus met by a single placement.
    userActionAwaitRecord.erase(it);
    if (done) {
        done();
    }
}

void FtueView::PlayFtueUiAnimation(AnimationType animation) {
    auto* panel = screen.Get();
    // A missing screen is passed over in silence; the warning is for a live screen that could not
    // play the animation.
    if (panel != nullptr && !panel->PlayFtueAnimation(animation)) {
        ReportMissing(Domain::NameOf(Domain::FtueAnimationTypeNames, animation),
                      "No animation or no target to play it on:");
    }
}

void FtueView::HideFtueUiAnimation(AnimationType animationType) {
    if (auto* panel = screen.Get()) panel->StopAnimation(animationType);
}

void FtueView::DisplayFtueIndicator(const std::string& indicatorId) {
    auto* panel = screen.Get();
    // Only a live screen that does not know the indicator is reported, as with the animations.
    if (panel != nullptr && !panel->DisplayFtueIndicator(indicatorId)) {
        ReportMissing(indicatorId, "No tutorial indicator");
    }
}

void FtueView::HideFtueIndicator(const std::string& indicatorId) {
    auto* panel = screen.Get();
    if (panel != nullptr && !panel->HideFtueIndicator(indicatorId)) {
        ReportMissing(indicatorId, "No tutorial indicator");
    }
}

}  // namespace korvel::Plovets::UI::Views
