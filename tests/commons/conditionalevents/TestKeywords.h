// A small keyword set over a test-owned state: "flag NAME" holds while the
// named flag is up, "count COMPARER N" compares a counter with N, and
// "tick" holds in every check (for counting holdings).
#pragma once

#include <charconv>
#include <map>
#include <memory>
#include <string>

#include "commons/Exceptions/ArgumentException.h"
#include "commons/conditionalevents/GameStateQueryBase.h"
#include "commons/conditionalevents/IGameStateQueryBuilder.h"
#include "commons/conditionalevents/KeywordSet.h"
#include "commons/ftue/Actions/TestGameStateQueryBuilder.h"

namespace conditions_test {

using namespace korvel::Commons::ConditionalEvents;

// Gives the tests conditions whose outcome they set by hand. A keyword set holds a factory per
// class name; a factory makes a builder, and the builder turns the parsed words into a query. Flag
// and Count queries share one WorldState and look at it each time they are asked, so changing the
// state also changes conditions compiled earlier. The listening and reset counters are moved by
// flag queries alone and show a test when the system called them.
struct WorldState {
    std::map<std::string, bool> flags;
    int counter = 0;
    int listening = 0;
    int resets = 0;
};

// Passes the flag's name to the base as the event object, which is also the key it looks up.
class FlagQuery final : public GameStateQueryBase {
public:
    FlagQuery(std::string name, std::shared_ptr<WorldState> world)
        : GameStateQueryBase(std::move(name), ComparerType::Equal), world_(std::move(world)) {}
    // A flag that was never set counts as down. Looking it up with find keeps the check from
    // adding it to the map.
    bool IsValid() const override {
        const auto it = world_->flags.find(eventObject);
        return it != world_->flags.end() && it->second;
    }
    std::string Name() const override { return "Flag"; }
    // Paired with StopListening, so the shared counter is back at 0 once every started query has
    // been stopped.
    void StartListening() override { ++world_->listening; }
    void StopListening() override { --world_->listening; }
    void Reset() override { ++world_->resets; }

private:
    std::shared_ptr<WorldState> world_;
};

// Hands the threshold to the base as text, so that it appears as the leaf's event object, and
// keeps the number itself for comparing.
class CountQuery final : public GameStateQueryBase {
public:
    CountQuery(ComparerType comparer, int threshold, std::shared_ptr<WorldState> world)
        : GameStateQueryBase(std::to_string(threshold), comparer),
          threshold_(threshold),
          world_(std::move(world)) {}
    bool IsValid() const override { return Satisfies(world_->counter, comparer, threshold_); }
    std::string Name() const override { return "Count"; }

private:
    int threshold_;
    std::shared_ptr<WorldState> world_;
};

// Takes only the object word; the comparer and the threshold are ignored, and the query is built
// with Equal.
class Flag final : public IGameStateQueryBuilder {
public:
    explicit Flag(std::shared_ptr<WorldState> world) : world_(std::move(world)) {}
    std::shared_ptr<GameStateQueryBase> Build(ComparerType, const std::optional<std::string>& object,
                                              const std::optional<std::string>&) override {
        // A missing word and an empty one are refused alike. The compiler tests see this exception
        // as a ConditionError of kind Argument.
        if (!object || object->empty()) {
            throw korvel::Commons::ArgumentException("Flag requires a flag name", "object");
        }
        return std::make_shared<FlagQuery>(*object, world_);
    }
    const std::string& Id() const override { return id_; }

private:
    std::shared_ptr<WorldState> world_;
    std::string id_;
};

class Count final : public IGameStateQueryBuilder {
public:
    explicit Count(std::shared_ptr<WorldState> world) : world_(std::move(world)) {}
    std::shared_ptr<GameStateQueryBase> Build(ComparerType comparer,
                                              const std::optional<std::string>&,
                                              const std::optional<std::string>& threshold) override {
        int value = 0;
        // The null check must come first, as the call after it reads through threshold.
        // std::from_chars accepts a minus sign, so "-2" works; it fails on "three" and on numbers
        // too large for int, and stops at the first character that is no digit, so "3x" would give
        // 3.
        if (!threshold ||
            std::from_chars(threshold->data(), threshold->data() + threshold->size(), value).ec !=
                std::errc()) {
            throw korvel::Commons::ArgumentException("Count requires a threshold of integer number",
                                                     "threshold");
        }
        return std::make_shared<CountQuery>(comparer, value, world_);
    }
    const std::string& Id() const override { return id_; }

private:
    std::shared_ptr<WorldState> world_;
    std::string id_;
};

// The factories capture the shared pointer by value, so the state lives as long as the set does,
// and all builders and queries made from it see the same one.
inline KeywordSet TestKeywordSet(const std::shared_ptr<WorldState>& world) {
    KeywordSet set;
    set.Add("Flag", [world] { return std::make_shared<Flag>(world); });
    set.Add("Count", [world] { return std::make_shared<Count>(world); });
    // Deliberately yields a null builder, which is what the compiler tests need for the error
    // about a keyword class that does not implement its interface.
    set.Add("NoQuery", [] { return std::shared_ptr<IGameStateQueryBuilder>(); });
    set.Add("TestGameStateQueryBuilder", [] {
        return std::make_shared<korvel::Commons::Ftue::Actions::TestGameStateQueryBuilder>();
    });
    return set;
}

// Registering and arming must name this same pair. The namespace also appears in error texts, as
// in "$conditions_test.Keywords.NoQuery".
inline constexpr const char* Assembly = "Tests";
inline constexpr const char* Namespace = "conditions_test.Keywords";

}  // namespace conditions_test
