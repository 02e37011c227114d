// The effect bus: listeners of an id in the order added, payloads passed through, ids
// without listeners ignored, and changes made during a raise seen from the next raise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commons/fx/FxSystem.h"

namespace {

using korvel::Commons::Fx::FxArguments;
using korvel::Commons::Fx::FxSystem;

struct Amount final : FxArguments::IEventArgs {
    explicit Amount(float v) : value(v) {}
    float value;
};

enum class Moment { Quiet = 3, Loud = 7 };

TEST(FxSystemTest, ListenersOfAnIdHearItInOrderWithThePayload) {
    auto fx = FxSystem::Create(nullptr);
    std::vector<std::string> heard;
    fx->AddListenerTo(7, [&](const FxArguments::IEventArgs* args) {
        const auto* amount = dynamic_cast<const Amount*>(args);
        heard.push_back("first " + (amount ? std::to_string(amount->value) : std::string("-")));
    });
    fx->AddListenerTo(Moment::Loud, [&](const auto*) { heard.push_back("second"); });
    fx->AddListenerTo(3, [&](const auto*) { heard.push_back("other id"); });

    const Amount half{0.5f};
    fx->Invoke(Moment::Loud, &half);
    fx->Invoke(7);
    fx->Invoke(99);  // nobody listens: nothing happens
    EXPECT_EQ(heard, (std::vector<std::string>{"first 0.500000", "second", "first -", "second"}));
}

TEST(FxSystemTest, RemovingTakesOutOneListenerAndChangesDuringARaiseWaitForTheNext) {
    auto fx = FxSystem::Create(nullptr);
    std::vector<std::string> heard;
    FxSystem::ListenerId late = 0;
    const auto self = fx->AddListenerTo(1, [&](const auto*) {
        heard.push_back("self");
        late = fx->AddListenerTo(1, [&](const auto*) { heard.push_back("late"); });
    });
    const auto kept = fx->AddListenerTo(1, [&](const auto*) { heard.push_back("kept"); });
    fx->Invoke(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"self", "kept"}));

    heard.clear();
    fx->RemoveListenerFrom(1, self);
    fx->RemoveListenerFrom(1, self);  // already gone
    fx->RemoveListenerFrom(2, kept);  // not a listener of that id
    fx->Invoke(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"kept", "late"}));

    heard.clear();
    fx->RemoveListenerFrom(1, kept);
    fx->RemoveListenerFrom(1, late);
    fx->Invoke(1);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
