// The checks the automatic player makes every frame while it plays: a tutorial's dim over a
// screen its flow does not belong to, a counter of the top bar going down with no spend behind
// it, the wallet going down with no press of the player's, and a level clock running while
// something covers the board. Each fault is noted once per check and screen.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/autoplay/PlayFault.h"
#include "tools/autoplay/ScreenTable.h"

namespace korvel::Plovets::Tools::Autoplay {

class PlayWatch {
public:
    using FaultSink = std::function<void(PlayFault)>;

    PlayWatch(const ScreenTable& table, std::vector<std::string> currencies, FaultSink sink)
        : table_(table), currencies_(std::move(currencies)), sink_(std::move(sink)) {}

    // One frame's look at the game.
    void Check(long frame);
    // The player pressed something in this frame (spends follow presses).
    void Pressed(long frame) { lastPress_ = frame; }
    // A new launch: nothing seen before it counts.
    void Reset();

private:
    void Fault(const std::string& check, const std::string& screen, const std::string& detail,
               long frame);
    void CheckTutorialDim(const std::string& screen, long frame);
    void CheckCounters(const std::string& screen, long frame);
    void CheckClock(const std::string& screen, long frame);

    const ScreenTable& table_;
    std::vector<std::string> currencies_;
    FaultSink sink_;
    std::set<std::string> noted_;
    long lastPress_ = -100000;
    long dimMismatchSince_ = -1;
    std::map<std::string, int> shown_;
    std::map<std::string, int> balance_;
    std::optional<float> clock_;
    bool coveredBefore_ = false;
};

}  // namespace korvel::Plovets::Tools::Autoplay
