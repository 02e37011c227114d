// The unlock flows this plugin names but does not run: every request does
// nothing, and the edit mode is refused as not built.
#pragma once

#include <stdexcept>
#include <string>

#include "commons/metagame/blueprint/ItemUnlockHandlerBase.h"

namespace korvel::Commons::MetaGame::Blueprint {

class PlaceholderItemUnlockHandler : public ItemUnlockHandlerBase {
public:
    void StartEditMode() override { NotBuilt(); }
    void StopEditMode() override { NotBuilt(); }
    void HandleUnlock(const std::string&) override {}
    void HandleCustomizationRequest(const std::string&) override {}
    void Expedite() override {}
    void SetCustomizationResult(bool) override {}
    void SetPlacementResult(bool) override {}

private:
    [[noreturn]] static void NotBuilt() {
        throw std::logic_error("[ItemUnlockHandler] The edit mode is not implemented for this unlock flow.");
    }
};

}  // namespace korvel::Commons::MetaGame::Blueprint
