// Arming, parking, diverting and continuing the game's interrupt points.
#include "game/Gameflow/FtueFlow/FtueInterrupts.h"

#include <stdexcept>
#include <string>

#include "game/Gameflow/FtueFlow/Domain/EnumNames.h"

namespace korvel::Plovets::Gameflow::FtueFlow {

namespace {

// Keeps two records per interrupt type: whether it is armed, and which continuation is parked
// under it. SetFlag arms; meeting a point consumes the arming and either parks the normal path or
// runs the alternate one. ContinueOperation later runs a parked path, and ReleaseAll empties both
// records when tutorials can no longer do so.
std::string Name(Domain::FtueInterruptTypes type) {
    return Domain::NameOf(Domain::FtueInterruptTypeNames, type);
}

}  // namespace

void FtueInterrupts::Initialize() {
    expectedInterruptFlags.clear();
    breakableInterruptRegistry.clear();
}

void FtueInterrupts::SetFlag(Domain::FtueInterruptTypes type) { expectedInterruptFlags.insert(type); }

void FtueInterrupts::SetBreakableInterrupt(Domain::FtueInterruptTypes type,
                                           Operation normalOperationFlow) {
    if (!IsArmed(type)) {
        if (normalOperationFlow) {
            normalOperationFlow();
        }
        return;
    }
    // Reached when a type is armed again while its earlier continuation is still parked. Throwing
    // here keeps that continuation, and the type stays armed.
    if (IsParked(type)) {
        throw std::logic_error("[FtueInterrupts] An operation is already parked under " +
                               Name(type) + ".");
    }
    breakableInterruptRegistry.emplace(type, std::move(normalOperationFlow));
    expectedInterruptFlags.erase(type);
}

void FtueInterrupts::SetABInterrupt(Domain::FtueInterruptTypes type, Operation normalOperationFlow,
                                    Operation alternateOperationFlow) {
    if (IsArmed(type)) {
        // Disarmed before the alternate path runs, so meeting the same point again inside that
        // path takes the normal way.
        expectedInterruptFlags.erase(type);
        if (alternateOperationFlow) {
            alternateOperationFlow();
        }
        return;
    }
    if (normalOperationFlow) {
        normalOperationFlow();
    }
}

void FtueInterrupts::ContinueOperation(Domain::FtueInterruptTypes type) {
    const auto it = breakableInterruptRegistry.find(type);
    if (it == breakableInterruptRegistry.end()) {
        throw std::logic_error("[FtueInterrupts] Cannot continue unset " + Name(type) +
                               " operation.");
    }
    Operation operation = std::move(it->second);
    // Removed before it runs, so the operation may itself meet this point and park a new
    // continuation under the same type.
    breakableInterruptRegistry.erase(it);
    if (operation) {
        operation();
    }
}

void FtueInterrupts::ReleaseAll() {
    // Disarming comes before the continuations run; otherwise one that reaches a breakable point
    // could be parked again with no tutorial left to continue it.
    expectedInterruptFlags.clear();
    // Taken out first: a continuation may reach another interrupt point.
    auto parked = std::move(breakableInterruptRegistry);
    breakableInterruptRegistry.clear();
    // The map runs them in enumerator order, not in the order of parking: BonusCoinFlow (2) goes
    // before HardLevelsInterrupt (5).
    for (auto& [type, operation] : parked) {
        if (operation) {
            operation();
        }
    }
}

}  // namespace korvel::Plovets::Gameflow::FtueFlow
