// The board's effects that raise nothing.
#include "game/CoreGameplay/LevelSystems/ICoreEffects.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems {

namespace {
// Supplies the do-nothing effects object that callers share when they have no real one, so they
// can raise effects without testing for null.
class NoCoreEffects final : public ICoreEffects {
public:
    void RaiseFx(Gameflow::GameFx::GameFxEvents) override {}
    void RequestHaptic(Infrastructure::HapticFeedbackType) override {}
};
}  // namespace

const std::shared_ptr<ICoreEffects>& ICoreEffects::None() {
    // Built on the first call, then reused.
    static const std::shared_ptr<ICoreEffects> none = std::make_shared<NoCoreEffects>();
    return none;
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems
