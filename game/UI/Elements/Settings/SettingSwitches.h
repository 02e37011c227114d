// The sound, music and haptics switches of a panel bound to a command: the
// switches first show the given states without notice, then every change of
// one asks the command to toggle that setting (the new value is not passed:
// the settings service toggles). Unbind drops the listeners.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Toggle.h"
#include "game/Infrastructure/Settings/SettingType.h"

namespace korvel::Plovets::UI::Elements::Settings {

class SettingSwitches {
public:
    struct States {
        bool sound = true;
        bool music = true;
        bool haptics = true;
    };

    void Bind(const engine::Handle<engine::Toggle>& sound, const engine::Handle<engine::Toggle>& music,
              const engine::Handle<engine::Toggle>& haptic, States states,
              std::function<void(Infrastructure::SettingType)> command) {
        using Infrastructure::SettingType;
        const struct {
            engine::Toggle* toggle;
            bool on;
            SettingType type;
            engine::Subscription* listener;
        } switches[] = {{sound.Get(), states.sound, SettingType::Sound, &sound_},
                        {music.Get(), states.music, SettingType::Music, &music_},
                        {haptic.Get(), states.haptics, SettingType::Haptic, &haptic_}};
        // All three are set before any listener is added, so filling them sends nothing.
        for (const auto& s : switches) {
            if (s.toggle != nullptr) {
                s.toggle->SetIsOnWithoutNotify(s.on);
            }
        }
        for (const auto& s : switches) {
            if (s.toggle != nullptr) {
                *s.listener = s.toggle->onValueChanged.SubscribeScoped(
                    [command, type = s.type](bool) {
                        if (command) {
                            command(type);
                        }
                    });
            }
        }
    }

    void Unbind() {
        sound_.Reset();
        music_.Reset();
        haptic_.Reset();
    }

private:
    engine::Subscription sound_;
    engine::Subscription music_;
    engine::Subscription haptic_;
};

}  // namespace korvel::Plovets::UI::Elements::Settings
