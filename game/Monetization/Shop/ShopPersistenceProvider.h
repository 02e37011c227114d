// The shop's purchase history in the game's save store, under its own key.
#pragma once

#include "commons/shopsystem/IShopPersistenceProvider.h"
#include "game/CoreGameplay/PersistenceData.h"
#include "game/Monetization/StoredRecordProvider.h"

namespace korvel::Plovets::Monetization {

class ShopPersistenceProvider final
    : public StoredRecordProvider<korvel::Commons::ShopSystem::IShopPersistenceProvider,
                                  korvel::Commons::ShopSystem::ShopPersistence> {
public:
    explicit ShopPersistenceProvider(korvel::Commons::Persistence& store)
        : StoredRecordProvider(store, CoreGameplay::PersistenceData::ShopSystemPersistence) {}
};

}  // namespace korvel::Plovets::Monetization
