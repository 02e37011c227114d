// The live-tunable developer values.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/serialization/Fields.h"

namespace korvel::Plovets::Infrastructure {

// Identifies each developer value by number in code and by name in text. The enumerators serve as
// keys of the maps in DebugSettingSystem, the EnumNames table pairs them with their names, and
// ToText searches that table, for example to name a type in an error. One list covers floats and
// switches alike, and nothing here says which kind a type is; that follows from the list in which
// the settings record defines it.
enum class DebugSettingType {
    SnapPercent = 0,
    SnapToggle = 1,
    BlockPickUpOffset = 2,
    BlockVerticalDragSpeed = 3,
    StageLoadTime = 4,
    BannerBackgroundHeight = 5,
    MinCameraSize = 6,
    MaxCameraSize = 7,
    ZoomSpeed = 8,
    GridTopOffset = 9,
    GridBottomOffset = 10,
    GridLeftOffset = 11,
    GridRightOffset = 12,
    PageCountIndicator = 13,
    PVTopOffset = 14,
    PVBottomOffset = 15,
    PVLeftOffset = 16,
    PVRightOffset = 17,
    ItemPlacementHapticType = 18,
    OverrideCustomGridAreaOffsets = 19,
    CheckIAPForAds = 20,
    HighlightRadius = 21,
};

}  // namespace korvel::Plovets::Infrastructure

template <>
struct engine::EnumNames<korvel::Plovets::Infrastructure::DebugSettingType> {
    using Type = korvel::Plovets::Infrastructure::DebugSettingType;
    // Has to grow with the enum: values 0 to 21 make 22 pairs. A type left out still compiles, but
    // ToText then gives its number instead of its name.
    static constexpr std::array<std::pair<Type, std::string_view>, 22> values{{
        {Type::SnapPercent, "SnapPercent"},
        {Type::SnapToggle, "SnapToggle"},
        {Type::BlockPickUpOffset, "BlockPickUpOffset"},
        {Type::BlockVerticalDragSpeed, "BlockVerticalDragSpeed"},
        {Type::StageLoadTime, "StageLoadTime"},
        {Type::BannerBackgroundHeight, "BannerBackgroundHeight"},
        {Type::MinCameraSize, "MinCameraSize"},
        {Type::MaxCameraSize, "MaxCameraSize"},
        {Type::ZoomSpeed, "ZoomSpeed"},
        {Type::GridTopOffset, "GridTopOffset"},
        {Type::GridBottomOffset, "GridBottomOffset"},
        {Type::GridLeftOffset, "GridLeftOffset"},
        {Type::GridRightOffset, "GridRightOffset"},
        {Type::PageCountIndicator, "PageCountIndicator"},
        {Type::PVTopOffset, "PVTopOffset"},
        {Type::PVBottomOffset, "PVBottomOffset"},
        {Type::PVLeftOffset, "PVLeftOffset"},
        {Type::PVRightOffset, "PVRightOffset"},
        {Type::ItemPlacementHapticType, "ItemPlacementHapticType"},
        {Type::OverrideCustomGridAreaOffsets, "OverrideCustomGridAreaOffsets"},
        {Type::CheckIAPForAds, "CheckIAPForAds"},
        {Type::HighlightRadius, "HighlightRadius"},
    }};
};

namespace korvel::Plovets::Infrastructure {

// The value's name as the settings files write it.
inline std::string ToText(DebugSettingType type) {
    // A linear search by value, so the order of the table doesn't matter.
    for (const auto& [value, name] : engine::EnumNames<DebugSettingType>::values) {
        if (value == type)
            return std::string(name);
    }
    // Reached for a number outside the table, such as one cast from an integer: 99 gives "99", so
    // an error message still identifies it.
    return std::to_string(static_cast<int>(type));
}

}  // namespace korvel::Plovets::Infrastructure
