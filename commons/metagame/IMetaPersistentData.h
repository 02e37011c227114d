// A meta plugin's saved record, as the host sees it: the host gives it the
// way to ask for a save, and the record asks whenever it changed.
#pragma once

#include <functional>

namespace korvel::Commons::MetaGame {

class IMetaPersistentData {
public:
    virtual ~IMetaPersistentData() = default;
    virtual void RequestSave() = 0;
    virtual void SetSaveRequestCallback(std::function<void()> onSaveRequest) = 0;
    // Prepares a fresh record (one not read from the save file).
    virtual void Init() = 0;
};

}  // namespace korvel::Commons::MetaGame
