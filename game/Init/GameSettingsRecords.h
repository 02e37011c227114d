// Puts every settings record type of the game into the settings table, so
// that the settings files can name them.
#pragma once

#include <memory>

#include "commons/SystemParameters/SettingsRecordTable.h"
#include "commons/support/SupportSystemFactory.h"

namespace korvel::Plovets::Init {

class GameSettingsRecords {
public:
    GameSettingsRecords() = delete;

    // The registry's record is read with the wrapper table, which knows the
    // settings of each wrapper.
    static void Register(
        korvel::Commons::SettingsRecordTable& table,
        std::shared_ptr<const korvel::Commons::Support::SupportSystemFactory> supportFactory);
};

}  // namespace korvel::Plovets::Init
