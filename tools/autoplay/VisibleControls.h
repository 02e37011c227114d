// What a person could press on the screen right now: every shown, enabled button whose middle
// is not covered by anything else, so that a press there would reach that button and nothing
// under it. Each is named by its object's path and its label, which the screen table matches.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"

namespace korvel::Plovets::Tools::Autoplay {

struct VisibleControl {
    engine::Handle<engine::Button> button;
    // The object's name and the names of its parents, the element first ("ShopPanel/.../Buy").
    std::string path;
    // The words of the button's texts, as the player reads them.
    std::string label;
    // The middle, in pixels from the top-left, where a press goes.
    engine::Vector2 pointer;
};

class VisibleControls {
public:
    // Looks the screen over; `screenHeight` turns the UI's bottom-left pixels into pointer ones.
    [[nodiscard]] static std::vector<VisibleControl> Find(int screenHeight);
    // The thing a press at a pointer pixel reaches first; null over an empty place.
    [[nodiscard]] static engine::GameObject* TopmostAt(engine::Vector2 pointer, int screenHeight);
    // The control whose name or label holds the words of `word` in a row (case apart), or
    // null: "no thanks" finds NoThanksButton, "ok" does not find BookQuestsButton.
    [[nodiscard]] static const VisibleControl* Matching(const std::vector<VisibleControl>& controls,
                                                        const std::string& word);
};

}  // namespace korvel::Plovets::Tools::Autoplay
