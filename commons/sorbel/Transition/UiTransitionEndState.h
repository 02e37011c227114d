// How a transition ended.
#pragma once

namespace korvel::Commons::Sorbel {

enum class UiTransitionEndState { Completed = 0, Expedited = 1, Canceled = 2 };

}  // namespace korvel::Commons::Sorbel
