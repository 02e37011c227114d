// The item-edit widget's statuses: the feature is missing, not earned yet, ready, running, or
// an item is being customised.
#pragma once

#include "game/Metagame/Widgets/WidgetStatus.h"

namespace korvel::Plovets::Metagame::MetaItemEditStatus {

class NotAvailable final : public WidgetStatus {};
class Disabled final : public WidgetStatus {};
class Enabled final : public WidgetStatus {};
class Activated final : public WidgetStatus {};
class Customizing final : public WidgetStatus {};

}  // namespace korvel::Plovets::Metagame::MetaItemEditStatus
