// The developer level analyser: steps out of the running game into an empty level scene,
// shows the device's memory and the play-area geometry the staging layout uses, then checks
// one level of the level data per frame (staging overflow and duplicate pieces) and shows
// the result; closing it brings the game back as it was. Its texts, progress and panel
// visibility are held here for the panel that draws them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/CoreGameplay/AreaBorders.h"
#include "game/Data/AreaOffsetHolder.h"
#include "game/Data/LevelData.h"
#include "game/Infrastructure/LevelAnalyzer/LevelAnalyzerTools.h"

namespace korvel::Plovets::Infrastructure::LevelAnalyzer {

class RuntimeLevelAnalyzer final : public engine::Component {
public:
    // The standard staging-area width the layout is designed for.
    static constexpr float StandardStagingAreaWidth = 6.65f;

    // What the analyser does to the game, through the systems' ordinary operations.
    struct Game {
        std::function<void(bool)> setUiEnabled;
        std::function<void(bool)> setDeveloperMenuVisible;
        std::function<void(std::function<void()>)> stashLoadedState;
        std::function<void(std::function<void()>)> restoreStashedState;
        std::function<void(bool)> setWillAutoCreateTheNextLevel;
        std::function<void(std::function<void()>)> levelProcessBegin;
        std::function<void(std::function<void()>)> forceLevelProcessEnd;
        // The play-area borders for the given offsets.
        std::function<CoreGameplay::AreaBorders(const Data::AreaOffsetHolder&)> areaBorders;
        // The staging offsets (PVTop/Bottom/Left/Right developer values).
        std::function<Data::AreaOffsetHolder()> stagingOffsets;
        // Stops every running value animation.
        std::function<void()> stopAnimations;
    };

    void Setup(Game game, std::shared_ptr<const Data::LevelData> levelData,
               Level::LevelOrderContainer levelOrder,
               std::shared_ptr<const CoreGameplay::Systems::LevelManagers::LevelManagerParameters>
                   levelManagerParameters);

    void Awake() override;
    void Update() override;

    // The developer menu's button.
    void DisplayLevelAnalyzer();
    void OnLoadedStateStashed();
    void OnAnalyzerLevelLoaded();
    // The analyse button.
    void StartAnalyzing();
    // The close button.
    void CloseLevelAnalyzer();
    void OnDestroyGo(engine::GameObject& object);

    // "RRGGBB" and "FF" for alpha, whatever the colour's alpha.
    [[nodiscard]] static std::string GetColorHexString(const engine::Color& color);
    // Megabytes (2^20 bytes) of memory the process holds.
    [[nodiscard]] static double MemoryInUseMegabytes();

    [[nodiscard]] const std::string& OutputText() const { return outputText; }
    [[nodiscard]] const std::string& ProgressText() const { return progressText; }
    [[nodiscard]] float ProgressFill() const { return progressFill; }
    [[nodiscard]] bool IsPanelShown() const { return panelShown; }
    [[nodiscard]] bool IsProgressBarShown() const { return progressBarShown; }
    [[nodiscard]] bool IsAnalyseButtonShown() const { return analyseButtonShown; }
    [[nodiscard]] bool IsAnalyzing() const { return isAnalyzing; }
    [[nodiscard]] const CoreGameplay::AreaBorders& Area() const { return area; }

private:
    void DisplayInitialValues();
    void UpdateAnalyzer();
    void DisplayResult();
    void Call(const std::function<void(bool)>& hook, bool value) const {
        if (hook)
            hook(value);
    }

    Game game;
    std::shared_ptr<const Data::LevelData> levelData;
    Level::LevelOrderContainer levelOrder;
    std::shared_ptr<const CoreGameplay::Systems::LevelManagers::LevelManagerParameters>
        levelManagerParameters;
    std::string outputText;
    std::string outputDisplaySb;
    std::string faultyLevelSb;
    std::string progressText;
    float progressFill = 0.0f;
    CoreGameplay::AreaBorders area;
    std::vector<ResultLine> result;
    bool isAnalyzing = false;
    int nextIndex = 0;
    bool panelShown = false;
    bool progressBarShown = false;
    bool analyseButtonShown = false;
};

}  // namespace korvel::Plovets::Infrastructure::LevelAnalyzer
