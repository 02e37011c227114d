// The bookstore plugin's saved record, kept in the save store under the
// meta-plugin host's key. It holds no members yet: the bookstore's sections
// and items are not built, so there is nothing of theirs to keep.
#pragma once

#include <functional>

#include "commons/metagame/IMetaClass.h"
#include "commons/metagame/IMetaPersistentData.h"

namespace korvel::Plovets::Metagame::Blueprint {

class BlueprintPersistentData final : public korvel::Commons::MetaGame::IMetaClass,
                                      public korvel::Commons::MetaGame::IMetaPersistentData {
public:
    static constexpr const char* TypeName =
        "korvel.Commons.Extensions.Metagame.Blueprint.Data.BlueprintPersistentData";

    template <class V>
    void Fields(V&) {}

    void RequestSave() override {
        if (onSaveRequest) {
            onSaveRequest();
        }
    }
    void SetSaveRequestCallback(std::function<void()> callback) override {
        onSaveRequest = std::move(callback);
    }
    void Init() override {}

private:
    std::function<void()> onSaveRequest;
};

}  // namespace korvel::Plovets::Metagame::Blueprint
