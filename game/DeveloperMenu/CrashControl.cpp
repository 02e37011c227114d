// Queued crashes, one per frame.
#include "game/DeveloperMenu/CrashControl.h"

#include <stdexcept>

#include "engine/core/Debug.h"

namespace korvel::Plovets::DeveloperMenu {

// Queues test crashes and fires at most one per Update, so a crash button only adds an entry and
// the failure comes from the frame update. The piggy bank and race tests skip the queue and call
// the functions given to Setup directly.
void CrashControl::Setup(std::shared_ptr<engine::IForcedCrashService> service,
                         TestExceptions testExceptions) {
    crashes = std::move(service);
    exceptions = std::move(testExceptions);
}

std::vector<std::string> CrashControl::CrashKindNames() {
    std::vector<std::string> names;
    for (engine::ForcedCrashCategory category : engine::ForcedCrashCategories) {
        names.emplace_back(engine::ToText(category));
    }
    return names;
}

void CrashControl::SelectKind(int index) {
    const int count = static_cast<int>(engine::ForcedCrashCategories.size());
    // Wraps negative indices too, since the C++ remainder keeps the sign: with a count of 5, -1
    // becomes 4 and 7 becomes 2.
    dDown = ((index % count) + count) % count;
}

void CrashControl::Start() {
    crashQueue.clear();
}

void CrashControl::ForceCrash() {
    crashQueue.push_back({dDown, Message, false, false});
}

void CrashControl::ForceNative() {
    crashQueue.push_back({dDown, Message, true, false});
}

void CrashControl::ForceNullref() {
    // The index 0 is not used: Update throws for this entry before it looks at the kind or the
    // service.
    crashQueue.push_back({0, Message, false, true});
}

void CrashControl::Update() {
    if (crashQueue.empty()) {
        return;
    }
    // Copied and removed before anything can throw; otherwise the same entry would stay in front
    // and fire again on the next Update.
    const ScheduledCrash crash = crashQueue.front();
    crashQueue.pop_front();
    if (crash.isException) {
        // As a null reference in game code surfaces: an error the engine catches and logs.
        throw std::runtime_error("NullReferenceException: " + crash.message);
    }
    if (!crashes) {
        engine::Debug::LogError("[CrashControl] No forced-crash service: " + crash.message);
        return;
    }
    if (crash.isNative) {
        crashes->NativeError(crash.message);
    } else {
        crashes->ForceCrash(static_cast<engine::ForcedCrashCategory>(crash.crashIndex));
    }
}

// An exception from thrower passes on to the button's caller; an empty function is only logged.
void CrashControl::Throw(const std::function<void()>& thrower, const char* what) const {
    if (!thrower) {
        engine::Debug::LogError(std::string("[CrashControl] There is no ") + what +
                                " in this game to throw its test exception");
        return;
    }
    thrower();
}

void CrashControl::ForcePiggyBankException() const {
    Throw(exceptions.piggyBank, "piggy bank");
}

void CrashControl::ForcePiggyBankUIException() const {
    Throw(exceptions.piggyBankUi, "piggy bank screen");
}

void CrashControl::ForceFakeRaceException() const {
    Throw(exceptions.fakeRace, "race");
}

}  // namespace korvel::Plovets::DeveloperMenu
