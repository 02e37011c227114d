// The connectivity checker's answers to waiting callers.
#include "commons/internetconnectivity/InternetConnectionChecker.h"

#include <gtest/gtest.h>

#include "engine/services/DesktopReachabilityService.h"

namespace korvel::Commons::InternetConnectivity {
namespace {

// Drives the connectivity checker by hand, with pings that end when a test sets their flag and a
// clock that moves when a test changes it, so no network or real waiting is involved. Callers
// enter through Send, and Step is where a finished ping or an expired wait is noticed. Answers are
// collected in vectors, so a test sees both the value and that it came exactly once.
class ScriptedPings final : public engine::IPingService {
public:
    class Ping final : public engine::IPing {
    public:
        bool IsDone() const override { return done; }
        bool done = false;
    };
    std::shared_ptr<engine::IPing> StartPing(const std::string&) override {
        auto ping = std::make_shared<Ping>();
        started.push_back(ping);
        return ping;
    }
    std::vector<std::shared_ptr<Ping>> started;
};

struct CheckerRig {
    std::shared_ptr<engine::DesktopReachabilityService> reachability =
        std::make_shared<engine::DesktopReachabilityService>(true);
    std::shared_ptr<ScriptedPings> pings = std::make_shared<ScriptedPings>();
    double now = 0.0;
    // Declared last because members are built in declaration order, and the checker is handed the
    // services and a clock that reads now.
    InternetConnectionChecker checker{reachability, pings, [this] { return now; }};
};

TEST(InternetConnectionCheckerTest, TwoRequestsShareOnePingPairAndOneResult) {
    CheckerRig rig;
    std::vector<bool> a;
    std::vector<bool> b;
    rig.checker.Send([&](bool r) { a.push_back(r); });
    rig.checker.Step();
    rig.checker.Send([&](bool r) { b.push_back(r); });
    EXPECT_EQ(rig.pings->started.size(), 2u);
    // One finished ping of the pair is enough for true; the other stays pending.
    rig.pings->started[1]->done = true;
    rig.checker.Step();
    // The extra step would expose a second answer to the same callers.
    rig.checker.Step();
    EXPECT_EQ(a, std::vector<bool>{true});
    EXPECT_EQ(b, std::vector<bool>{true});
}

TEST(InternetConnectionCheckerTest, NoPingWithinThirtySecondsAnswersFalse) {
    CheckerRig rig;
    std::vector<bool> a;
    rig.checker.Send([&](bool r) { a.push_back(r); });
    // The limit of 40 ends the loop even if no answer comes.
    for (int i = 0; i < 40 && a.empty(); ++i) {
        rig.checker.Step();
        rig.now += 1.0;
    }
    EXPECT_EQ(a, std::vector<bool>{false});
    EXPECT_GE(rig.now, InternetConnectionChecker::TIME_OUT_SPAN);
}

TEST(InternetConnectionCheckerTest, UnreachableNetworkAnswersEveryWaitingCallerAtOnce) {
    CheckerRig rig;
    std::vector<bool> a;
    rig.checker.Send([&](bool r) { a.push_back(r); });
    rig.checker.Step();
    // No Step follows, so both answers must be out by the time the second Send returns.
    rig.reachability->SetReachable(false);
    std::vector<bool> b;
    rig.checker.Send([&](bool r) { b.push_back(r); });
    EXPECT_EQ(a, std::vector<bool>{false});
    EXPECT_EQ(b, std::vector<bool>{false});
}

}  // namespace
}  // namespace korvel::Commons::InternetConnectivity
