// Interrupt points of the game's own flow. A tutorial arms a type; an A/B
// point met while its type is armed takes its alternate path once, a
// breakable point met while armed parks the game's continuation until a
// tutorial continues it. Points met while unarmed go their normal way.
// Process-wide, main thread only; nothing is saved.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "commons/Singletons/GenericSingleton.h"
#include "commons/ftue/FtueSystem.h"
#include "engine/core/Event.h"
#include "game/Gameflow/FtueFlow/Domain/FtueInterruptTypes.h"

namespace korvel::Plovets::Gameflow::FtueFlow {

class FtueInterrupts final : public korvel::Commons::Singletons::GenericSingleton<FtueInterrupts> {
public:
    using Operation = std::function<void()>;

    // Arms the type; arming an armed type changes nothing.
    void SetFlag(Domain::FtueInterruptTypes type);
    // Armed: parks `normalOperationFlow` (even when empty) and disarms the
    // type; a second park under the same type throws std::logic_error.
    // Not armed: runs it at once.
    void SetBreakableInterrupt(Domain::FtueInterruptTypes type, Operation normalOperationFlow);
    // Armed: runs the alternate path and disarms the type; otherwise the normal path.
    void SetABInterrupt(Domain::FtueInterruptTypes type, Operation normalOperationFlow,
                        Operation alternateOperationFlow);
    // Runs what is parked under the type; throws std::logic_error when nothing is.
    void ContinueOperation(Domain::FtueInterruptTypes type);
    // A tutorial that ended can arm nothing more and can continue nothing: its
    // armed types are disarmed and the game's parked flows go on.
    void ReleaseAll();
    // Releases everything whenever a flow of `system` is over (ended by its
    // script or by a failure), for as long as the subscription is kept.
    [[nodiscard]] static engine::Subscription ReleaseWhenFlowsEnd(
        korvel::Commons::Ftue::FtueSystem& system) {
        return system.OnFtueEnded.SubscribeScoped(
            [](const std::string&) { Instance().ReleaseAll(); });
    }

    [[nodiscard]] bool IsArmed(Domain::FtueInterruptTypes type) const {
        return expectedInterruptFlags.count(type) != 0;
    }
    [[nodiscard]] bool IsParked(Domain::FtueInterruptTypes type) const {
        return breakableInterruptRegistry.count(type) != 0;
    }

protected:
    void Initialize() override;

private:
    friend class korvel::Commons::Singletons::GenericSingleton<FtueInterrupts>;
    FtueInterrupts() = default;

    std::set<Domain::FtueInterruptTypes> expectedInterruptFlags;
    std::map<Domain::FtueInterruptTypes, Operation> breakableInterruptRegistry;
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow
