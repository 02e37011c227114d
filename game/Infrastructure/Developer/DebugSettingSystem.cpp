// Reading, changing and announcing the developer values.
#include "game/Infrastructure/Developer/DebugSettingSystem.h"

#include <stdexcept>
#include <string>

namespace korvel::Plovets::Infrastructure {

namespace {

// Keeps the current developer values in two maps, one for floats and one for switches, seeded from
// the definitions in the settings record. Create fills the maps, the getters read them through
// Find, and the updates overwrite an entry and then raise an event. The definitions stay
// untouched, so GetFloatSettings and GetBoolSettings still show the start values after a change.
// Because the maps are separate, a type known as a switch still throws when asked for as a float.
template <class Map>
const typename Map::mapped_type& Find(const Map& values, DebugSettingType type, const char* kind) {
    auto it = values.find(type);
    if (it == values.end()) {
        throw std::out_of_range(std::string("[DebugSettingSystem] no ") + kind +
                                " developer value '" + ToText(type) + "' in " +
                                DebugSettingSystemParameters::TypeName);
    }
    return it->second;
}

}  // namespace

std::shared_ptr<DebugSettingSystem> DebugSettingSystem::Create(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
    auto system = std::make_shared<DebugSettingSystem>();
    // The cast gives null for a null record as well as for one of another type; the system is then
    // returned with empty maps, and its getters throw until an update defines a value.
    system->debugSettings = std::dynamic_pointer_cast<DebugSettingSystemParameters>(record);
    if (!system->debugSettings)
        return system;
    for (const DropdownSettingsHolder& d : system->debugSettings->dropdownSettings) {
        // emplace leaves an existing entry alone and returns false, which exposes the duplicate.
        if (!system->dropdownSettingsHolder.emplace(d.type, d.defaultValue).second)
            throw std::invalid_argument("[DebugSettingSystem] float value '" + ToText(d.type) +
                                        "' is defined twice");
    }
    for (const ToggleSettingsHolder& t : system->debugSettings->toggleSettings) {
        if (!system->toggleSettingsHolder.emplace(t.type, t.defaultValue).second)
            throw std::invalid_argument("[DebugSettingSystem] switch '" + ToText(t.type) +
                                        "' is defined twice");
    }
    return system;
}

float DebugSettingSystem::GetCurrentFloatSetting(DebugSettingType type) const {
    return Find(dropdownSettingsHolder, type, "float");
}

bool DebugSettingSystem::GetCurrentBoolSetting(DebugSettingType type) const {
    return Find(toggleSettingsHolder, type, "switch");
}

void DebugSettingSystem::UpdateFloatSetting(DebugSettingType type, float value) {
    // Stored before the event is raised, so a listener that calls the getter sees the new value.
    // Setting an equal value is announced too.
    dropdownSettingsHolder[type] = value;
    OnFloatSettingUpdated.Raise(type, value);
}

void DebugSettingSystem::UpdateBoolSetting(DebugSettingType type, bool value) {
    toggleSettingsHolder[type] = value;
    OnBoolSettingUpdated.Raise(type, value);
}

const DropdownSettingsHolder* DebugSettingSystem::GetFloatSettings(DebugSettingType type) const {
    if (!debugSettings)
        return nullptr;
    // The pointer returned leads into the record's own vector and holds only while that vector is
    // unchanged.
    for (const DropdownSettingsHolder& d : debugSettings->dropdownSettings) {
        if (d.type == type)
            return &d;
    }
    return nullptr;
}

const ToggleSettingsHolder* DebugSettingSystem::GetBoolSettings(DebugSettingType type) const {
    if (!debugSettings)
        return nullptr;
    for (const ToggleSettingsHolder& t : debugSettings->toggleSettings) {
        if (t.type == type)
            return &t;
    }
    return nullptr;
}

}  // namespace korvel::Plovets::Infrastructure
