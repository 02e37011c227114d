// A widget's own logic object, found by its widget type.
#pragma once

#include "game/Metagame/Widgets/WidgetType.h"

namespace korvel::Plovets::Metagame {

class IWidgetBackend {
public:
    virtual ~IWidgetBackend() = default;
    [[nodiscard]] virtual WidgetType Type() const = 0;
};

}  // namespace korvel::Plovets::Metagame
