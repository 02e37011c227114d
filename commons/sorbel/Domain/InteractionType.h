// What the pointer did on a layer overlay.
#pragma once

namespace korvel::Commons::Sorbel {

enum class InteractionType { None = 0, Click = 1, PointerDown = 2, PointerUp = 3 };

}  // namespace korvel::Commons::Sorbel
