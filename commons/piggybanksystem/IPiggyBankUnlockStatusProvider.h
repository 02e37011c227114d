// Tells the piggy bank whether the player has reached it, and when to ask again.
#pragma once

#include <functional>
#include <string>

namespace korvel::Commons::PiggyBankSystem {

class IPiggyBankUnlockStatusProvider {
public:
    virtual ~IPiggyBankUnlockStatusProvider() = default;
    // The callback runs whenever the answer may have changed.
    virtual void Setup(std::function<void()> onCheckUnlockStatus) = 0;
    virtual void SetUnlockCriteria(const std::string& criteria) = 0;
    [[nodiscard]] virtual bool IsUnlocked() const = 0;
};

}  // namespace korvel::Commons::PiggyBankSystem
