// What a widget is told about its back end's state. The base says nothing; the item-edit
// statuses are told apart by their type alone.
#pragma once

namespace korvel::Plovets::Metagame {

class WidgetStatus {
public:
    virtual ~WidgetStatus() = default;
};

}  // namespace korvel::Plovets::Metagame
