// The bookstore plugin run by the meta-plugin host. So far it keeps what the
// host hands it and asks for its record to be saved each time its scene has
// been set up; the sections and items it will restore are not built yet.
#pragma once

#include <memory>

#include "commons/metagame/IMetaClass.h"
#include "commons/metagame/IMetaPlugin.h"

namespace korvel::Plovets::Metagame::Blueprint {

class Blueprint final : public korvel::Commons::MetaGame::IMetaClass,
                        public korvel::Commons::MetaGame::IMetaPlugin {
public:
    using IMetaPersistentData = korvel::Commons::MetaGame::IMetaPersistentData;
    using GlobalSettings = korvel::Commons::MetaGame::MetaPluginGlobalGlobalSettingsBase;

    void Initialize(std::shared_ptr<IMetaPersistentData> metaPersistence,
                    std::shared_ptr<GlobalSettings> settings) override {
        persistence = std::move(metaPersistence);
        globalSettings = std::move(settings);
    }
    void IntroduceUi(korvel::Commons::MetaGame::IMetaPluginUI& layer) override { ui = &layer; }
    void Execute() override {
        ++executions;
        if (persistence) {
            persistence->RequestSave();
        }
    }
    void Terminate() override { ++terminations; }
    std::shared_ptr<korvel::Commons::MetaGame::IMetaPluginGlobalSettings> PluginGlobalSettings()
        const override {
        return globalSettings;
    }
    korvel::Commons::MetaGame::ISceneDescriptor* Descriptor() const override {
        return descriptor;
    }
    void SetupScene(korvel::Commons::MetaGame::ISceneDescriptor& sceneDescriptor,
                    korvel::Commons::MetaGame::IMetaCameraController& camera) override {
        descriptor = &sceneDescriptor;
        (void)camera;
    }

    [[nodiscard]] const std::shared_ptr<IMetaPersistentData>& Persistence() const {
        return persistence;
    }
    [[nodiscard]] int Executions() const { return executions; }
    [[nodiscard]] int Terminations() const { return terminations; }
    [[nodiscard]] bool HasUi() const { return ui != nullptr; }

private:
    std::shared_ptr<IMetaPersistentData> persistence;
    std::shared_ptr<GlobalSettings> globalSettings;
    // The UI layer and the descriptor are owned by the host and the scene;
    // both are set again at every scene set-up.
    korvel::Commons::MetaGame::IMetaPluginUI* ui = nullptr;
    korvel::Commons::MetaGame::ISceneDescriptor* descriptor = nullptr;
    int executions = 0;
    int terminations = 0;
};

}  // namespace korvel::Plovets::Metagame::Blueprint
