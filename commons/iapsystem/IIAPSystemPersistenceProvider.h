// Where the in-app purchases keep their record.
#pragma once

#include <memory>

#include "commons/iapsystem/IAPPersistence.h"

namespace korvel::Commons::IapSystem {

class IIAPSystemPersistenceProvider {
public:
    virtual ~IIAPSystemPersistenceProvider() = default;
    virtual std::shared_ptr<IAPPersistence> GetPersistence() = 0;
    virtual void Save(bool writeFile) = 0;
};

}  // namespace korvel::Commons::IapSystem
