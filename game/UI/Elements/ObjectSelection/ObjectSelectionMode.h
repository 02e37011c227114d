// Whether the object selection panel places a newly unlocked item or
// re-styles a placed one.
#pragma once

namespace korvel::Plovets::UI::Elements::ObjectSelection {

enum class ObjectSelectionMode {
    Create = 0,
    Edit = 1,
};

}  // namespace korvel::Plovets::UI::Elements::ObjectSelection
