// The kinds of side-bar widget, and the two bars they sit on.
#pragma once

#include <string>

namespace korvel::Plovets::Metagame {

enum class WidgetType {
    NoAds = 0,
    IdleCoinGenerator = 1,
    MetaItemEdit = 2,
    FakeRace = 3,
    PiggyBank = 4,
};

enum class WidgetTarget {
    RightBar = 0,
    LeftBar = 1,
};

inline std::string WidgetTypeName(WidgetType type) {
    switch (type) {
        case WidgetType::NoAds: return "NoAds";
        case WidgetType::IdleCoinGenerator: return "IdleCoinGenerator";
        case WidgetType::MetaItemEdit: return "MetaItemEdit";
        case WidgetType::FakeRace: return "FakeRace";
        case WidgetType::PiggyBank: return "PiggyBank";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace korvel::Plovets::Metagame
