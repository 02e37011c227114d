// The stored state of one consent switch.
#pragma once

namespace korvel::Commons::Gdpr {

enum class ConsentState { Unknown = 0, No = 1, Yes = 2 };

}  // namespace korvel::Commons::Gdpr
