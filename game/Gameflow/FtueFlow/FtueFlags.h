// The flags screens raise at moments a tutorial may wait for (the success
// screen's navigation and coin collection, a completed bookstore section, the
// idle coin generator panel). A flag stays set until a waiting line consumes
// it or it is cleared. Process-wide, main thread only; not saved.
#pragma once

#include <vector>

#include "commons/Singletons/GenericSingleton.h"
#include "engine/core/Event.h"
#include "game/Gameflow/FtueFlow/Domain/FlagTypes.h"

namespace korvel::Plovets::Gameflow::FtueFlow {

class FtueFlags final : public korvel::Commons::Singletons::GenericSingleton<FtueFlags> {
public:
    void SetFlag(Domain::FlagTypes type);
    void ClearFlag(Domain::FlagTypes type);
    [[nodiscard]] bool ReadFlag(Domain::FlagTypes type) const;

    engine::Event<Domain::FlagTypes, bool> OnFlagUpdated;

protected:
    void Initialize() override;

private:
    friend class korvel::Commons::Singletons::GenericSingleton<FtueFlags>;
    FtueFlags() = default;
    void Update(Domain::FlagTypes type, bool value);

    std::vector<bool> flagRegistry;
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow
