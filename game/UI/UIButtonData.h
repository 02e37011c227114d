// What every UI button press plays through the haptic service.
#pragma once

namespace korvel::Plovets::UI::UIButtonData {

// Light impact, 1 of the haptic service's feedback types.
inline constexpr int ButtonFeedback = 1;

}  // namespace korvel::Plovets::UI::UIButtonData
