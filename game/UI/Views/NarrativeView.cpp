// Opening and closing the character dialog.
#include "game/UI/Views/NarrativeView.h"

#include <stdexcept>

#include "game/UI/Elements/Narrative/CharacterDialogPanelProperty.h"
#include "game/UI/Views/ButtonFeedback.h"

namespace korvel::Plovets::UI::Views {

// The view keeps only a reference to the UI root, so the root must outlive it. The tutorial
// control is held weakly: the view never keeps it alive and has to lock it before each use.
NarrativeView::NarrativeView(korvel::Commons::Sorbel::Sorbel& root,
                             std::weak_ptr<korvel::Commons::Ftue::IFtueControl> ftueControl,
                             std::shared_ptr<Infrastructure::HapticSystem> haptics,
                             PointedAt pointedAt)
    : root_(root),
      ftueControl_(std::move(ftueControl)),
      haptics_(std::move(haptics)),
      pointedAt_(std::move(pointedAt)) {}

void NarrativeView::DisplayDialog(const korvel::Commons::Narrative::NarrativeDisplayData& dialog,
                                  OnDone onDone) {
    // One line at a time: a line still open gives way to the next.
    if (root_.IsActive(CHARACTER_DIALOG_PANEL_ID, std::nullopt, true)) {
        (void)root_.Close(CHARACTER_DIALOG_PANEL_ID);
    }
    // A fresh property for each line, so nothing set for the previous line, such as its Next
    // command, carries over.
    auto property = std::make_shared<Elements::Narrative::CharacterDialogPanelProperty>();
    property->SetTitle(dialog.Title());
    property->CharacterImage = dialog.Image();
    property->SetContent(dialog.Content());
    property->FontSize = dialog.FontSize();
    property->IsMirrored = dialog.IsMirrored();
    if (dialog.WillDisplayNext()) {
        // Set only when another line follows. Otherwise the command keeps the property's own
        // default and this view hears no Next.
        property->OnNextCommand = [this] { OnNext(); };
    }
    property->SetUsesOverlay(dialog.WillDisplayTheOverlay());
    // Hands over the function itself, not the corners it would return at this moment.
    property->KeepClearOf = pointedAt_;
    auto opened = root_.OpenWith(CHARACTER_DIALOG_PANEL_ID, property, "", false, std::move(onDone));
    if (!opened.IsSuccess()) {
        // Nobody would ever finish the line: the tutorial step fails instead of waiting.
        throw std::runtime_error("Character Dialog Panel did not open successfully. Error: " +
                                 opened.error().message());
    }
}

void NarrativeView::HideDialog(OnDone onDone) {
    // With no dialog up there is no close to wait for, so onDone, if given, runs before this
    // method returns. Callers must be ready for that.
    if (!root_.IsActive(CHARACTER_DIALOG_PANEL_ID, std::nullopt, true)) {
        if (onDone) {
            onDone(CHARACTER_DIALOG_PANEL_ID);
        }
        return;
    }
    (void)root_.Close(CHARACTER_DIALOG_PANEL_ID, std::nullopt, std::move(onDone));
}

void NarrativeView::OnNext() {
    ButtonFeedback(root_, haptics_, CHARACTER_DIALOG_PANEL_ID, "next").Play();
    // The tutorial may be gone by the time of the tap. The feedback has played by then, and the
    // input is simply dropped.
    if (auto control = ftueControl_.lock()) {
        control->HandleButtonCommand(NextInputId);
    }
}

}  // namespace korvel::Plovets::UI::Views
