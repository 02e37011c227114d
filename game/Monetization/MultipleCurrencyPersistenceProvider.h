// The wallet's record in the game's save store, under its own key.
#pragma once

#include <memory>

#include "commons/Persistence/Persistence.h"
#include "commons/multiplecurrencysystem/IMultipleCurrencyPersistenceProvider.h"

namespace korvel::Plovets::Monetization {

class MultipleCurrencyPersistenceProvider final
    : public korvel::Commons::MultipleCurrencySystem::IMultipleCurrencyPersistenceProvider {
public:
    explicit MultipleCurrencyPersistenceProvider(korvel::Commons::Persistence& store)
        : store_(store) {}

    // The stored wallet, or a new empty one stored in its place (also for a null stored
    // under the key), kept for the run.
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::ExtendedCurrencySystemPersistence>
    GetPersistence() override;
    // Puts the kept record back under the key; writes the file (at most once a frame, a
    // second request waits for the next frame) when asked.
    void Save(bool writeFile) override;
    // While held, a save puts the record into the store without writing the file; the record
    // then reaches the file with the store's next write. The start wave holds the wallet's
    // first save so that a start which fails later leaves the player's file as it was.
    void HoldFileWrites(bool hold) { holdFileWrites_ = hold; }

private:
    bool holdFileWrites_ = false;
    korvel::Commons::Persistence& store_;
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::ExtendedCurrencySystemPersistence>
        record_;
};

}  // namespace korvel::Plovets::Monetization
