// Tells the player, once, that progress is not being saved: when a write of
// the save store fails, a banner across the screen just below the game's top
// bar says so and why, and stays. The log has the same message from the store.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace korvel::Commons {

class Persistence;

class SaveFailureNotice : public engine::Component {
public:
    // Over a given store, or the process-wide one (null), looked up each frame
    // so that this notice does not decide when that store is created. The
    // banner starts `topClearance` (a share of the screen's height) below the
    // top, so that the bar of counters the game keeps there stays in view.
    explicit SaveFailureNotice(Persistence* store = nullptr, float topClearance = 0.0f)
        : store_(store), topClearance_(topClearance) {}

    bool IsShown() const { return shown_; }
    // The words on the banner: the headline, then the store's reason.
    static std::string Text(const std::string& reason);

protected:
    void LateUpdate() override;

private:
    void Show(const std::string& reason);

    Persistence* store_;
    float topClearance_;
    bool shown_ = false;
};

}  // namespace korvel::Commons
