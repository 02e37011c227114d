// The game's attribution events; each value's name is the event's name.
// The game sends the session test, level completion, purchase, section and
// test-group events; the others are registry entries (the purchase entries
// mark which purchase types are reported).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/serialization/Fields.h"

namespace korvel::Plovets::Infrastructure::Attribution {

// Names the attribution events and ties each value to its text, so an event can be handled as an
// enum value in code and as a string where reports are sent. The enum fixes the numbers, and the
// engine::EnumNames specialization below pairs every value with a string spelled like its
// enumerator. Adding an event means adding both an enumerator and a pair, and raising the array's
// size. PlovetsAttributionSystem doesn't go through the enum when it sends: it keeps its own
// string constants, which have to stay in step with the names here.
enum class PlovetsAttributionEvents {
    Session_Recurrent_Test = 0,
    // The number in the name is not the enum value: LEVEL_50 is 3. Wins are reported through
    // LEVEL_COMPLETED with the level number as a parameter, not through these entries.
    LEVEL_10 = 1,
    LEVEL_20 = 2,
    LEVEL_50 = 3,
    LEVEL_100 = 4,
    LEVEL_200 = 5,
    // Each purchase family is a contiguous run, so a value is the family's first number plus the
    // suffix: IAP_bundle_4_plovets is 6 + 4 = 10.
    IAP_bundle_0_plovets = 6,
    IAP_bundle_1_plovets = 7,
    IAP_bundle_2_plovets = 8,
    IAP_bundle_3_plovets = 9,
    IAP_bundle_4_plovets = 10,
    IAP_bundle_5_plovets = 11,
    IAP_bundle_6_plovets = 12,
    IAP_coin_0_plovets = 13,
    IAP_coin_1_plovets = 14,
    IAP_coin_2_plovets = 15,
    IAP_coin_3_plovets = 16,
    IAP_coin_4_plovets = 17,
    IAP_coin_5_plovets = 18,
    IAP_hammer_0_plovets = 19,
    IAP_hammer_1_plovets = 20,
    IAP_hammer_2_plovets = 21,
    IAP_hammer_3_plovets = 22,
    IAP_hammer_4_plovets = 23,
    IAP_hammer_5_plovets = 24,
    IAP_skip_it_0_plovets = 25,
    IAP_skip_it_1_plovets = 26,
    IAP_skip_it_2_plovets = 27,
    IAP_skip_it_3_plovets = 28,
    IAP_skip_it_4_plovets = 29,
    IAP_skip_it_5_plovets = 30,
    IAP_no_ads_plovets = 31,
    IAP_piggy_bank_plovets = 32,
    // This value and the four after it are spelled like the event constants in
    // PlovetsAttributionSystem; renaming one here without its constant would make the two
    // disagree.
    LEVEL_COMPLETED = 33,
    IAP_PURCHASED = 34,
    SECTION_COMPLETED = 35,
    TESTGROUP_ALLOCATED = 36,
    TESTGROUP_CHANGED = 37,
};

// The event's name; the number for a value outside the list.
std::string EventName(PlovetsAttributionEvents event);

}  // namespace korvel::Plovets::Infrastructure::Attribution

// Stands outside the korvel namespace because a specialization has to be declared in a namespace
// that encloses the primary template.
template <>
struct engine::EnumNames<korvel::Plovets::Infrastructure::Attribution::PlovetsAttributionEvents> {
    using E = korvel::Plovets::Infrastructure::Attribution::PlovetsAttributionEvents;
    // The size is written by hand: values 0 to 37 make 38 pairs. One pair too many fails to
    // compile, but one too few compiles and leaves a last pair of value 0 with an empty name.
    static constexpr std::array<std::pair<E, std::string_view>, 38> values{{
         {E::Session_Recurrent_Test, "Session_Recurrent_Test"},
         {E::LEVEL_10, "LEVEL_10"},
         {E::LEVEL_20, "LEVEL_20"},
         {E::LEVEL_50, "LEVEL_50"},
         {E::LEVEL_100, "LEVEL_100"},
         {E::LEVEL_200, "LEVEL_200"},
         {E::IAP_bundle_0_plovets, "IAP_bundle_0_plovets"},
         {E::IAP_bundle_1_plovets, "IAP_bundle_1_plovets"},
         {E::IAP_bundle_2_plovets, "IAP_bundle_2_plovets"},
         {E::IAP_bundle_3_plovets, "IAP_bundle_3_plovets"},
         {E::IAP_bundle_4_plovets, "IAP_bundle_4_plovets"},
         {E::IAP_bundle_5_plovets, "IAP_bundle_5_plovets"},
         {E::IAP_bundle_6_plovets, "IAP_bundle_6_plovets"},
         {E::IAP_coin_0_plovets, "IAP_coin_0_plovets"},
         {E::IAP_coin_1_plovets, "IAP_coin_1_plovets"},
         {E::IAP_coin_2_plovets, "IAP_coin_2_plovets"},
         {E::IAP_coin_3_plovets, "IAP_coin_3_plovets"},
         {E::IAP_coin_4_plovets, "IAP_coin_4_plovets"},
         {E::IAP_coin_5_plovets, "IAP_coin_5_plovets"},
         {E::IAP_hammer_0_plovets, "IAP_hammer_0_plovets"},
         {E::IAP_hammer_1_plovets, "IAP_hammer_1_plovets"},
         {E::IAP_hammer_2_plovets, "IAP_hammer_2_plovets"},
         {E::IAP_hammer_3_plovets, "IAP_hammer_3_plovets"},
         {E::IAP_hammer_4_plovets, "IAP_hammer_4_plovets"},
         {E::IAP_hammer_5_plovets, "IAP_hammer_5_plovets"},
         {E::IAP_skip_it_0_plovets, "IAP_skip_it_0_plovets"},
         {E::IAP_skip_it_1_plovets, "IAP_skip_it_1_plovets"},
         {E::IAP_skip_it_2_plovets, "IAP_skip_it_2_plovets"},
         {E::IAP_skip_it_3_plovets, "IAP_skip_it_3_plovets"},
         {E::IAP_skip_it_4_plovets, "IAP_skip_it_4_plovets"},
         {E::IAP_skip_it_5_plovets, "IAP_skip_it_5_plovets"},
         {E::IAP_no_ads_plovets, "IAP_no_ads_plovets"},
         {E::IAP_piggy_bank_plovets, "IAP_piggy_bank_plovets"},
         {E::LEVEL_COMPLETED, "LEVEL_COMPLETED"},
         {E::IAP_PURCHASED, "IAP_PURCHASED"},
         {E::SECTION_COMPLETED, "SECTION_COMPLETED"},
         {E::TESTGROUP_ALLOCATED, "TESTGROUP_ALLOCATED"},
         {E::TESTGROUP_CHANGED, "TESTGROUP_CHANGED"}
    }};
};
