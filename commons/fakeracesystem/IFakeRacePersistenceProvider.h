// Where the race keeps its saved record.
#pragma once

#include <memory>

#include "commons/fakeracesystem/FakeRacePersistenceData.h"

namespace korvel::Commons::FakeRaceSystem {

class IFakeRacePersistenceProvider {
public:
    virtual ~IFakeRacePersistenceProvider() = default;
    // The record the provider keeps; changes to it are saved by Save.
    virtual std::shared_ptr<FakeRacePersistenceData> GetPersistence() = 0;
    virtual void Save(bool writeFile) = 0;
};

}  // namespace korvel::Commons::FakeRaceSystem
