// The kinds of local notification the game schedules.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/serialization/Fields.h"

namespace korvel::Commons::LocalNotifications {

// Lists the notice kinds and gives the serialization layer a table pairing each value with its
// text.
enum class NotificationType {
    ComeBack = 0,
    GoldRV = 1,
    IdleCoin = 2,
    LivesFull = 3,
};

}  // namespace korvel::Commons::LocalNotifications

template <>
struct engine::EnumNames<korvel::Commons::LocalNotifications::NotificationType> {
    using Type = korvel::Commons::LocalNotifications::NotificationType;
    // The row count is written out, so a new kind needs both a larger count and its own row.
    static constexpr std::array<std::pair<Type, std::string_view>, 4> values{{
        {Type::ComeBack, "ComeBack"},
        {Type::GoldRV, "GoldRV"},
        {Type::IdleCoin, "IdleCoin"},
        {Type::LivesFull, "LivesFull"},
    }};
};
