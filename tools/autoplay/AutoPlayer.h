// The automatic player: starts the shipped game headless over a fresh data folder and plays
// it as a person would, pressing only what is visible and on top, following tutorial hands,
// solving levels from their own data through real drags, collecting rewards, building the
// bookstore, taking and refusing offers, closing ads, and now and then taking the other way
// (the next level where a tutorial says home, a quit in the middle of a level and a restart).
// It stops at the first fault it sees (a soft lock, a tutorial dim over the wrong screen, a
// counter going down with no spend, a level clock running under a cover), naming the screen
// and saving a picture of it; checks named as known faults are reported and played past.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "commons/Persistence/Persistence.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "tools/autoplay/PlayFault.h"
#include "tools/autoplay/PlayWatch.h"
#include "tools/autoplay/ScreenTable.h"
#include "tools/autoplay/VisibleControls.h"

namespace korvel::Plovets::Tools::Autoplay {

struct AutoPlayOptions {
    unsigned seed = 1;
    // Done once this many levels are won...
    int levels = 20;
    // ...and the bookstore's first room is finished (when asked).
    bool firstRoom = true;
    std::filesystem::path dataDir;
    std::filesystem::path shotsDir;
    // Game frames (1/60 s) before the run gives up.
    long maxFrames = 60L * 60 * 60;
    // Game seconds with nothing leading on before a soft lock is reported.
    int softLockSeconds = 45;
    // Checks whose faults are known and awaited: reported, then played past.
    std::set<std::string> known;
    // Chance of taking the other way where a screen offers one, and of a quit mid-level.
    double otherWayChance = 0.25;
    double quitChance = 0.1;
    // Every screen change and press on standard output.
    bool trace = false;
};

struct AutoPlayResult {
    bool finished = false;
    std::optional<PlayFault> fault;
    std::vector<PlayFault> knownFaults;
    int levelsWon = 0;
    int launches = 0;
    long frames = 0;
    std::set<std::string> tutorialsSeen;
    std::string reason;
};

class AutoPlayer {
public:
    explicit AutoPlayer(AutoPlayOptions options);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    [[nodiscard]] AutoPlayResult Play();

private:
    void Launch();
    void Quit();
    void Step();
    [[nodiscard]] bool Done() const;
    // One look at the screen and at most one thing done; false when nothing could be done.
    bool Act();
    bool ActOn(const std::string& screen, const std::vector<VisibleControl>& controls);
    bool FollowTutorialHand(const std::vector<VisibleControl>& controls);
    bool PlayLevel();
    bool AtHome(const std::vector<VisibleControl>& controls);
    bool PressFromRow(const ScreenRow& row, const std::vector<VisibleControl>& controls);
    void Press(const VisibleControl& control);
    [[nodiscard]] bool Chance(double chance);
    [[nodiscard]] std::string Fingerprint() const;
    void Noted(PlayFault fault);
    [[nodiscard]] std::string Screenshot(const std::string& name);
    void Trace(const std::string& line) const;

    AutoPlayOptions options_;
    std::mt19937 random_;
    ScreenTable table_;
    PlayWatch watch_;
    engine::HeadlessPlatform platform_;
    std::unique_ptr<korvel::Commons::Persistence> store_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Subscription frameEnd_;
    AutoPlayResult result_;
    long frame_ = 0;
    long lastProgress_ = 0;
    std::string lastFingerprint_;
    std::string lastScreen_;
    long screenSince_ = 0;
    // One roll per screen visit, for the choices made once a visit.
    double visitRoll_ = 1.0;
    std::set<std::string> pressedThisVisit_;
    // The level that was being played when the player quit in its middle; it must come back.
    std::optional<int> quitOnLevel_;
    // Levels the player already decided about quitting.
    std::set<int> quitDecided_;
    // The level whose home visit already went to the tasks.
    std::optional<int> builtAfterLevel_;
    std::optional<PlayFault> pending_;
};

}  // namespace korvel::Plovets::Tools::Autoplay
