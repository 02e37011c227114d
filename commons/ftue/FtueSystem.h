// Stand-in for the tutorial engine: created from its settings, initialised
// once the UI is ready, and stepped each frame from then on. It runs no
// tutorial yet.
#pragma once

#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/ftue/FtueSystemParameters.h"
#include "commons/ftue/IFtueControl.h"

namespace korvel::Commons::Ftue {

class FtueSystem final {
public:
    static std::shared_ptr<FtueSystem> Create(const std::shared_ptr<ISystemParameters>& record) {
        auto system = std::make_shared<FtueSystem>();
        system->parameters_ = std::dynamic_pointer_cast<FtueSystemParameters>(record);
        return system;
    }
    FtueSystem() = default;
    FtueSystem(const FtueSystem&) = delete;
    FtueSystem& operator=(const FtueSystem&) = delete;

    // saveKey: where the tutorial record is kept in the save store.
    void Initialize(std::shared_ptr<IFtueControl> ftueControl, int saveKey) {
        ftueControl_ = std::move(ftueControl);
        saveKey_ = saveKey;
        initialized_ = true;
    }
    bool IsInitialized() const { return initialized_; }
    bool HasActiveFtue() const { return false; }
    void UpdateFrame(float) {}

private:
    std::shared_ptr<FtueSystemParameters> parameters_;
    std::shared_ptr<IFtueControl> ftueControl_;
    int saveKey_ = 0;
    bool initialized_ = false;
};

}  // namespace korvel::Commons::Ftue
