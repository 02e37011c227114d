// Where the in-app purchases keep their record.
#pragma once

#include <cstdint>
#include <memory>

#include "commons/iapsystem/IAPPersistence.h"

namespace korvel::Commons::IapSystem {

class IIAPSystemPersistenceProvider {
public:
    virtual ~IIAPSystemPersistenceProvider() = default;
    virtual std::shared_ptr<IAPPersistence> GetPersistence() = 0;
    virtual void Save(bool writeFile) = 0;
    // How many writes of the save file have reached the disk: a purchase is completed with the
    // store only once this has grown past its value when the purchase's goods were handed out.
    [[nodiscard]] virtual std::uint64_t CompletedFileWrites() const = 0;
    // While held, no write of the save file starts, so that a purchase's goods, handed out by
    // several systems that each save, reach the file together. Holds nest.
    virtual void HoldFileWrites(bool hold) = 0;
};

}  // namespace korvel::Commons::IapSystem
