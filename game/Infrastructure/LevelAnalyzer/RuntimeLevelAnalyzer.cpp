// The analyser panel's flow.
#include "game/Infrastructure/LevelAnalyzer/RuntimeLevelAnalyzer.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/core/GameObject.h"

namespace korvel::Plovets::Infrastructure::LevelAnalyzer {

namespace {

// Drives the analyser panel, first through a chain of callbacks and then frame by frame.
// DisplayLevelAnalyzer hides the UI, stashes the game's state and begins a level process; where
// one of the callback-taking hooks is unset, the next step is called directly. StartAnalyzing
// resets the run, Update then handles one level per frame, and DisplayResult closes the run once
// the index reaches the level count. Text is gathered in outputDisplaySb and copied to outputText,
// which is what the panel reads.
constexpr const char* Separator = "------------------------------";

std::string OffsetsText(const Data::AreaOffsetHolder& o) {
    return fmt::format("Left:{} Right:{} Top:{} Bottom:{}", o.leftOffset, o.rightOffset,
                       o.topOffset, o.bottomOffset);
}

}  // namespace

void RuntimeLevelAnalyzer::Setup(
    Game gameValue, std::shared_ptr<const Data::LevelData> data, Level::LevelOrderContainer order,
    std::shared_ptr<const CoreGameplay::Systems::LevelManagers::LevelManagerParameters> parameters) {
    game = std::move(gameValue);
    levelData = std::move(data);
    levelOrder = std::move(order);
    levelManagerParameters = std::move(parameters);
}

void RuntimeLevelAnalyzer::Awake() {
    panelShown = false;
}

std::string RuntimeLevelAnalyzer::GetColorHexString(const engine::Color& color) {
    engine::Color opaque = color;
    opaque.a = 1.0f;
    return opaque.ToHex();
}

double RuntimeLevelAnalyzer::MemoryInUseMegabytes() {
    // Resident pages of this process.
    std::ifstream statm("/proc/self/statm");
    long total = 0;
    long resident = 0;
    // The first two fields of statm are the total and resident sizes in pages, so 25600 resident
    // pages of 4096 bytes give 100 megabytes. A file that cannot be opened or parsed gives 0.
    if (!(statm >> total >> resident))
        return 0.0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

void RuntimeLevelAnalyzer::DisplayLevelAnalyzer() {
    Call(game.setUiEnabled, false);
    Call(game.setDeveloperMenuVisible, false);
    if (game.stashLoadedState) {
        // The callback captures this, so the component must still exist when the hook runs it.
        game.stashLoadedState([this] { OnLoadedStateStashed(); });
    } else {
        OnLoadedStateStashed();
    }
}

void RuntimeLevelAnalyzer::OnLoadedStateStashed() {
    // Switched off before the level process begins; CloseLevelAnalyzer switches it on again.
    Call(game.setWillAutoCreateTheNextLevel, false);
    if (game.levelProcessBegin) {
        game.levelProcessBegin([this] { OnAnalyzerLevelLoaded(); });
    } else {
        OnAnalyzerLevelLoaded();
    }
}

void RuntimeLevelAnalyzer::OnAnalyzerLevelLoaded() {
    panelShown = true;
    // DisplayInitialValues appends to this buffer, so without the reset a reopened panel would
    // still show the previous session's text.
    outputDisplaySb.clear();
    outputText.clear();
    progressFill = 0.0f;
    progressText.clear();
    progressBarShown = false;
    analyseButtonShown = true;
    DisplayInitialValues();
}

void RuntimeLevelAnalyzer::DisplayInitialValues() {
    auto line = [this](const std::string& text) { outputDisplaySb += text + "\n"; };
    line("Memory Info:");
    line(fmt::format("GC Total Available: {:.3f} MBs", MemoryInUseMegabytes()));
    line(Separator);
    // Read once, so the printed offsets are the same ones the borders are computed from.
    const Data::AreaOffsetHolder offsets =
        game.stagingOffsets ? game.stagingOffsets() : Data::AreaOffsetHolder{};
    line("Area Offsets:");
    line(OffsetsText(offsets));
    line("");
    area = game.areaBorders ? game.areaBorders(offsets) : CoreGameplay::AreaBorders{};
    line("Area Borders:");
    line(area.ToString());
    line(Separator);
    line("");
    const float width = std::fabs(area.rightPos - area.leftPos);
    line(fmt::format("InnerArea Height:{}", std::fabs(area.topPos - area.bottomPos)));
    line(fmt::format("InnerArea Width:{}", width));
    // Only a wider area is clamped: a width of 7 becomes 6.65 and gives a ratio of 1, while a
    // width of 6 stays and gives about 0.902.
    const float clamped = std::min(width, StandardStagingAreaWidth);
    line(fmt::format("STANDARD SA WIDTH:{}", StandardStagingAreaWidth));
    line(fmt::format("InnerArea Width Post Clamp:{}", clamped));
    line(Separator);
    line("");
    line(fmt::format("Resulting DownscaleRatio:{}", clamped / StandardStagingAreaWidth));
    line(Separator);
    line("");
    outputText = outputDisplaySb;
}

void RuntimeLevelAnalyzer::StartAnalyzing() {
    faultyLevelSb.clear();
    // Appended below the initial values, which stay in the buffer for the final text.
    outputDisplaySb += "Analyzing, please standby...\n";
    outputText = outputDisplaySb;
    result.clear();
    nextIndex = 0;
    isAnalyzing = true;
    analyseButtonShown = false;
    progressBarShown = true;
}

void RuntimeLevelAnalyzer::Update() {
    if (isAnalyzing)
        UpdateAnalyzer();
}

void RuntimeLevelAnalyzer::UpdateAnalyzer() {
    // Null level data counts as zero levels, so the first update shows 0/0 with a full bar and
    // ends the run.
    const int total = levelData ? static_cast<int>(levelData->levelDataArray.size()) : 0;
    if (nextIndex < total && levelManagerParameters) {
        const std::vector<int> overflowing = LevelAnalyzerTools::AnalyseLevel(
            levelData->levelDataArray[static_cast<std::size_t>(nextIndex)], result, nextIndex,
            levelOrder, *levelManagerParameters,
            [this](engine::GameObject& object) { OnDestroyGo(object); });
        if (!overflowing.empty()) {
            faultyLevelSb += fmt::format("LO Index:{}", nextIndex);
            for (int phase : overflowing)
                faultyLevelSb += fmt::format(" Phase {}", phase);
        }
    }
    nextIndex += 1;
    // With three levels the first frame shows 1/3 and fills a third of the bar. The minimum
    // matters when there are no levels, where nextIndex is already 1.
    const int done = std::min(nextIndex, total);
    progressText = fmt::format("{}/{}", done, total);
    progressFill = total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 1.0f;
    if (nextIndex >= total) {
        isAnalyzing = false;
        progressBarShown = false;
        DisplayResult();
    }
}

void RuntimeLevelAnalyzer::DisplayResult() {
    for (const auto& [color, text] : result)
        outputDisplaySb += "<color=#" + GetColorHexString(color) + ">" + text + "</color>\n";
    // An empty faultyLevelSb is the only sign that no level overflowed, which is why
    // StartAnalyzing has to clear it.
    const std::string summary =
        faultyLevelSb.empty()
            ? std::string("<color=green>No Staging Area Overflow Detected.</color>\n\n")
            : "<color=red>Level Staging Area Overflow Detected:</color>\n" + faultyLevelSb;
    // The verdict goes in front, so it is read before the geometry and the per-level lines.
    outputDisplaySb = summary + outputDisplaySb;
    outputText = outputDisplaySb;
}

void RuntimeLevelAnalyzer::CloseLevelAnalyzer() {
    if (game.stopAnimations)
        game.stopAnimations();
    Call(game.setUiEnabled, true);
    panelShown = false;
    // Closing in the middle of a run stops Update from analysing further levels; a later
    // StartAnalyzing begins again at index 0.
    isAnalyzing = false;
    // Undoes the opening steps in reverse: the level process ends, then the stashed state is
    // restored, then the developer menu is shown. Both lambdas capture only this, so a hook may
    // keep its copy after this method has returned.
    auto restore = [this] {
        auto shown = [this] { Call(game.setDeveloperMenuVisible, true); };
        if (game.restoreStashedState) {
            game.restoreStashedState(shown);
        } else {
            shown();
        }
    };
    if (game.forceLevelProcessEnd) {
        game.forceLevelProcessEnd(restore);
    } else {
        restore();
    }
    Call(game.setWillAutoCreateTheNextLevel, true);
}

// Passed to AnalyseLevel as its destroy callback, through which the off-screen layouts are
// disposed of.
void RuntimeLevelAnalyzer::OnDestroyGo(engine::GameObject& object) {
    engine::Object::Destroy(object);
}

}  // namespace korvel::Plovets::Infrastructure::LevelAnalyzer
