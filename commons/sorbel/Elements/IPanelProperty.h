// The view model of a panel.
#pragma once

#include "commons/sorbel/Domain/IUiProperty.h"

namespace korvel::Commons::Sorbel {

class IPanelProperty : public virtual IUiProperty {};

}  // namespace korvel::Commons::Sorbel
