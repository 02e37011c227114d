// The item-edit widget's view, as its back end drives it.
#pragma once

#include <memory>

#include "game/Metagame/Widgets/IWidget.h"

namespace korvel::Plovets::Metagame {

class IMetaItemEditView {
public:
    virtual ~IMetaItemEditView() = default;
    virtual void SetWidget(WidgetHandle widget) = 0;
    virtual void SetStatus(std::shared_ptr<const WidgetStatus> status) = 0;
};

}  // namespace korvel::Plovets::Metagame
