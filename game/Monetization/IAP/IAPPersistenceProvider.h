// The in-app purchases' record in the game's save store, under its own key.
#pragma once

#include "commons/iapsystem/IIAPSystemPersistenceProvider.h"
#include "game/CoreGameplay/PersistenceData.h"
#include "game/Monetization/StoredRecordProvider.h"

namespace korvel::Plovets::Monetization {

// Ties the stored-record base to the purchases' record type and key, and passes the two file-write
// calls on to the same store that the base is given.
class IAPPersistenceProvider final
    : public StoredRecordProvider<korvel::Commons::IapSystem::IIAPSystemPersistenceProvider,
                                  korvel::Commons::IapSystem::IAPPersistence> {
public:
    explicit IAPPersistenceProvider(korvel::Commons::Persistence& store)
        : StoredRecordProvider(store, CoreGameplay::PersistenceData::IAPPersistence),
          file_(store) {}

    std::uint64_t CompletedFileWrites() const override { return file_.CompletedWrites(); }
    void HoldFileWrites(bool hold) override { file_.HoldFileWrites(hold); }

private:
    // Held by reference and not owned, so the store must outlive this provider.
    korvel::Commons::Persistence& file_;
};

}  // namespace korvel::Plovets::Monetization
