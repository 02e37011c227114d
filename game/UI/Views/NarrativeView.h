// The narrative dialogs on screen: each line opens the character dialog; its
// Next button (or a tap on the dialog's overlay) reaches the tutorial as the
// input "FtueDialog.Button.Next". A line counts as shown once the dialog's
// opening has ended; hiding with no dialog open is done at once. The dialog keeps clear of
// what the tutorial's hands point at.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commons/ftue/IFtueControl.h"
#include "commons/narrative/INarrativeView.h"
#include "commons/sorbel/Core/Sorbel.h"
#include "game/Infrastructure/Haptics/HapticSystem.h"

namespace korvel::Plovets::UI::Views {

class NarrativeView final : public korvel::Commons::Narrative::INarrativeView {
public:
    static constexpr const char* CHARACTER_DIALOG_PANEL_ID = "CharacterDialogPanel";
    static constexpr const char* NextInputId = "FtueDialog.Button.Next";

    // The world corners of what the player is shown to press now.
    using PointedAt = std::function<std::vector<std::array<engine::Vector3, 4>>()>;

    // haptics and pointedAt may be null.
    NarrativeView(korvel::Commons::Sorbel::Sorbel& root,
                  std::weak_ptr<korvel::Commons::Ftue::IFtueControl> ftueControl,
                  std::shared_ptr<Infrastructure::HapticSystem> haptics = nullptr,
                  PointedAt pointedAt = nullptr);

    void DisplayDialog(const korvel::Commons::Narrative::NarrativeDisplayData& dialog,
                       OnDone onDone) override;
    void HideDialog(OnDone onDone) override;
    // The Next button's handler.
    void OnNext();

private:
    korvel::Commons::Sorbel::Sorbel& root_;
    std::weak_ptr<korvel::Commons::Ftue::IFtueControl> ftueControl_;
    std::shared_ptr<Infrastructure::HapticSystem> haptics_;
    PointedAt pointedAt_;
};

}  // namespace korvel::Plovets::UI::Views
