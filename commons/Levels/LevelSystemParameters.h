// Settings of the foundation's generic level flow. This game runs its own
// level manager, but the record is still checked at start-up.
#pragma once

#include <memory>
#include <string>

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::Levels {

class LevelSystemParameters final : public ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Commons.Levels.LevelSystemParameters";

    float levelSuccessSignalDelay = 0.0f;
    float levelFailureSignalDelay = 0.0f;
    std::string levelTypeName = "korvel.Commons.Levels.Level";
    std::string levelWorldTypeName = "korvel.Commons.Levels.PerSceneLevelWorld";
    // A level-world record; only one implementing ILevelWorldParameters is
    // usable. Set by whoever builds the record, it is not read from JSON.
    std::shared_ptr<ISystemParameters> levelWorldParameters;

    float LevelSuccessSignalDelay() const { return levelSuccessSignalDelay; }
    float LevelFailureSignalDelay() const { return levelFailureSignalDelay; }
    const std::string& LevelTypeName() const { return levelTypeName; }
    const std::string& LevelWorldTypeName() const { return levelWorldTypeName; }
    const std::shared_ptr<ISystemParameters>& LevelWorldParameters() const {
        return levelWorldParameters;
    }

    template <class V>
    void Fields(V& v) {
        v("levelSuccessSignalDelay", levelSuccessSignalDelay);
        v("levelFailureSignalDelay", levelFailureSignalDelay);
        v("levelTypeName", levelTypeName);
        v("levelWorldTypeName", levelWorldTypeName);
    }
};

}  // namespace korvel::Commons::Levels
