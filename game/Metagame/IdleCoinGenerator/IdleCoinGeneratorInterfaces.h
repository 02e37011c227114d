// The cash register's state and the faces it shows to its views and analytics: the
// read side the panel reads, the panel it tells of progress, the side-bar button it fills.
#pragma once

#include <memory>

#include "game/Metagame/Widgets/IWidget.h"

namespace korvel::Plovets::Metagame {

enum class IdleCoinGeneratorState {
    Off = 0,
    Generating = 1,
    ReadyToCollect = 2,
};

class IIdleCoinGenerator {
public:
    virtual ~IIdleCoinGenerator() = default;
    [[nodiscard]] virtual bool IsReadyToCollect() const = 0;
    [[nodiscard]] virtual int CurrencyAmount() const = 0;
    [[nodiscard]] virtual int CurrencyRvMultiplier() const = 0;
    // Coins shown as gathered so far; for display only.
    [[nodiscard]] virtual int CollectedCoinAmount() const = 0;
};

class IdleCoinGenerator;

class IIdleCoinGenerationPanel {
public:
    virtual ~IIdleCoinGenerationPanel() = default;
    virtual void SetSystem(std::weak_ptr<IdleCoinGenerator> idleCoinGenerator) = 0;
    virtual void OnCoinGenerationCompleted() = 0;
    virtual void OnPercentUpdated() = 0;
};

class IIdleCoinGeneratorButtonUI {
public:
    virtual ~IIdleCoinGeneratorButtonUI() = default;
    virtual void OnStateUpdated(IdleCoinGeneratorState state) = 0;
    // A fill fraction; above 1 shows full.
    virtual void UpdatePercentComplete(float percentComplete) = 0;
    virtual void UpdateRemainingTime(int seconds) = 0;
};

class IIdleCoinGeneratorAnalytics {
public:
    virtual ~IIdleCoinGeneratorAnalytics() = default;
    virtual void CashRegisterCollected(int earnedCoins, bool multiplierUsed) = 0;
};

}  // namespace korvel::Plovets::Metagame
