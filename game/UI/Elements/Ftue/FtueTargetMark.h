// Makes an object of a screen a tutorial target: a script can then point a hand at it, lift it
// over the dimmed screen and wait for its button.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/UI/Elements/Ftue/FtueTarget.h"
#include "game/UI/Elements/Ftue/FtueTargetIds.h"

namespace korvel::Plovets::UI::Elements::Ftue {

// `many`: several objects carry the id at once (one per row or tile), and pressing any of them
// counts.
inline FtueTarget& MarkFtueTarget(engine::GameObject& object, const std::string& id,
                                  const std::string& group, engine::Button* button = nullptr,
                                  bool many = false) {
    auto& target = object.AddComponent<FtueTarget>();
    target.willExpectMultiRegisters = many;
    if (button != nullptr) {
        target.targetButton = button;
    }
    target.ManualInit(id, group);
    return target;
}

}  // namespace korvel::Plovets::UI::Elements::Ftue
