// Effect payloads reach a listener of the effect bus with what they carry.
#include <gtest/gtest.h>

#include "commons/fx/FxSystem.h"
#include "game/Gameflow/GameFx/CurrencyCollectionFxArgs.h"
#include "game/Gameflow/GameFx/EnvironmentalSoundEmitterEventArgs.h"
#include "game/Gameflow/GameFx/GameFxEvents.h"
#include "game/Gameflow/GameFx/ItemPlacementFxArgs.h"

namespace korvel::Plovets::Gameflow::GameFx {
namespace {

// One real effect bus gets a listener for each of three events, and each listener narrows the base
// argument pointer to its payload type and writes the fields into a shared list of strings. Three
// payloads are then raised in turn, and a single comparison checks their contents and their order.
TEST(EffectPayloadsTest, ListenersReadThePayloadsTheyAreRaisedWith) {
    korvel::Commons::Fx::FxSystem fx;
    std::vector<std::string> heard;
    fx.AddListenerTo(GameFxEvents::UiCurrencyCollectionUpdate, [&](const auto* args) {
        const auto* collection = dynamic_cast<const CurrencyCollectionFxArgs*>(args);
        // A payload of another type casts to null. The assertion then leaves only this lambda, so
        // the entry is also absent from the final comparison.
        ASSERT_NE(collection, nullptr);
        heard.push_back("currency " + std::to_string(static_cast<int>(collection->type)) + " " +
                        std::to_string(static_cast<int>(collection->state)));
    });
    fx.AddListenerTo(GameFxEvents::ItemPlaced, [&](const auto* args) {
        const auto* item = dynamic_cast<const ItemPlacementFxArgs*>(args);
        ASSERT_NE(item, nullptr);
        heard.push_back("item " + std::to_string(static_cast<int>(item->type)));
    });
    fx.AddListenerTo(GameFxEvents::EnvironmentalSoundEmitterStateChanged, [&](const auto* args) {
        const auto* sound = dynamic_cast<const EnvironmentalSoundEmitterEventArgs*>(args);
        ASSERT_NE(sound, nullptr);
        heard.push_back("sound " + std::to_string(static_cast<int>(sound->type)) +
                        (sound->isActive ? " on " : " off ") + std::to_string(sound->guid));
    });
    // The payloads are locals passed by address. The listeners turn them into strings while Invoke
    // runs, so nothing keeps a pointer to them.
    const CurrencyCollectionFxArgs landed(UI::Feedback::PoolableUIType::Heart,
                                          CurrencyCollectionFxArgs::State::Collected);
    fx.Invoke(GameFxEvents::UiCurrencyCollectionUpdate, &landed);
    const ItemPlacementFxArgs carpet(ItemPlacementFxArgs::ItemType::CarpetGround);
    fx.Invoke(GameFxEvents::ItemPlaced, &carpet);
    const EnvironmentalSoundEmitterEventArgs stove({1, 2, 3}, true, EnvironmentalSounds::Stove, 42);
    fx.Invoke(GameFxEvents::EnvironmentalSoundEmitterStateChanged, &stove);
    // Enums are compared by number: Heart is 7, Collected 1, CarpetGround 3 and Stove 5.
    // Reordering those enums changes the expected strings.
    EXPECT_EQ(heard, (std::vector<std::string>{"currency 7 1", "item 3", "sound 5 on 42"}));
}

}  // namespace
}  // namespace korvel::Plovets::Gameflow::GameFx
