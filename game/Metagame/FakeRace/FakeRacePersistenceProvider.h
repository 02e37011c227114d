// The race's record in the game's save store, under its own key.
#pragma once

#include <memory>

#include "commons/Persistence/Persistence.h"
#include "commons/fakeracesystem/IFakeRacePersistenceProvider.h"
#include "game/CoreGameplay/PersistenceData.h"

namespace korvel::Plovets::Metagame::FakeRace {

class FakeRacePersistenceProvider final
    : public korvel::Commons::FakeRaceSystem::IFakeRacePersistenceProvider {
public:
    explicit FakeRacePersistenceProvider(korvel::Commons::Persistence& store) : store_(store) {}

    // The stored record, or a new one stored in its place.
    std::shared_ptr<korvel::Commons::FakeRaceSystem::FakeRacePersistenceData> GetPersistence()
        override {
        if (!record_) {
            record_ = store_.GetData(
                CoreGameplay::PersistenceData::FakeRaceSystemPersistenceData,
                std::make_shared<korvel::Commons::FakeRaceSystem::FakeRacePersistenceData>());
        }
        return record_;
    }
    void Save(bool writeFile) override {
        if (!record_)
            return;
        store_.SetData(CoreGameplay::PersistenceData::FakeRaceSystemPersistenceData, record_);
        if (writeFile)
            store_.Save();
    }

private:
    korvel::Commons::Persistence& store_;
    std::shared_ptr<korvel::Commons::FakeRaceSystem::FakeRacePersistenceData> record_;
};

}  // namespace korvel::Plovets::Metagame::FakeRace
