// The crash tests for crash reporting: a chosen kind of forced crash, a native error report
// or a null-reference error, queued by the buttons and carried out one per frame, and the
// test exceptions of the piggy bank, its screen and the race.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/services/IForcedCrashService.h"

namespace korvel::Plovets::DeveloperMenu {

class CrashControl final : public engine::Component {
public:
    static constexpr const char* Message = "This is a forced crash for diagnostic purposes.";

    struct ScheduledCrash {
        int crashIndex = 0;
        std::string message;
        bool isNative = false;
        bool isException = false;
    };

    // The systems with test exceptions; an empty one is reported as missing.
    struct TestExceptions {
        std::function<void()> piggyBank;
        std::function<void()> piggyBankUi;
        std::function<void()> fakeRace;
    };

    // crashes may be null: a crash that comes due is then only logged.
    void Setup(std::shared_ptr<engine::IForcedCrashService> crashes, TestExceptions exceptions);

    // The crash kinds' names in value order; the selected one is dDown.
    [[nodiscard]] static std::vector<std::string> CrashKindNames();
    [[nodiscard]] int SelectedKind() const { return dDown; }
    void SelectKind(int index);

    void ForceCrash();
    void ForceNative();
    void ForceNullref();
    void ForcePiggyBankException() const;
    void ForcePiggyBankUIException() const;
    void ForceFakeRaceException() const;

    [[nodiscard]] std::size_t Queued() const { return crashQueue.size(); }

protected:
    void Start() override;
    void Update() override;

private:
    void Throw(const std::function<void()>& thrower, const char* what) const;

    std::shared_ptr<engine::IForcedCrashService> crashes;
    TestExceptions exceptions;
    int dDown = 0;
    std::deque<ScheduledCrash> crashQueue;
};

}  // namespace korvel::Plovets::DeveloperMenu
