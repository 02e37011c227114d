// The game's scenes: the first scene with the object that starts the game,
// the main (UI) scene, and the level and bookstore scenes, which are still
// empty.
#pragma once

#include <filesystem>
#include <memory>

#include "commons/Persistence/Persistence.h"
#include "engine/services/PlatformServices.h"
#include "game/Init/GameFeatureFactory.h"

namespace korvel::Plovets::Init {

class GameScenes {
public:
    static constexpr const char* BootScene = "Boot";
    static constexpr const char* LevelScene = "Level";
    static constexpr const char* BookstoreScene = "Bookstore";

    struct Options {
        korvel::Commons::Persistence* store = nullptr;
        engine::PlatformServices services;
        // Holds one JSON file per settings record.
        std::filesystem::path settingsFolder;
        // Unset: the game's own features.
        GameFeatureFactory features;
    };

    GameScenes() = delete;

    // Registers the first scene and the main scene named by the scene
    // controller's settings file, plus the level and bookstore scenes. A
    // bad settings file throws engine::SettingsError naming it and the field.
    static void Register(Options options);
};

}  // namespace korvel::Plovets::Init
