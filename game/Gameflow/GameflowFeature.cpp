// The game flow's start and its state changes.
#include "game/Gameflow/GameflowFeature.h"

#include <stdexcept>
#include <string>

#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/CoreGameplay/CoreFeature.h"
#include "game/CoreGameplay/PersistenceData.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Init/GameSystemArgs.h"
#include "game/Metagame/MetaFeature.h"
#include "game/Monetization/MonetizationFeature.h"

namespace korvel::Plovets::Gameflow {

using CoreGameplay::PersistenceData;
using Init::GameSystemArgs;
using korvel::Commons::Utility::Debug::DebugWrapper;
namespace Commons = korvel::Commons;

GameflowFeature::GameflowFeature(std::shared_ptr<const Commons::SystemParameterDictionary> args,
                                 Commons::Persistence& store)
    : systemArgs(std::move(args)), store_(store) {
    SetGameFlow(GameFlowState::Uninitialized);
    levelIndex_ = store_.GetData<std::int32_t>(PersistenceData::LevelIndex, 0);
    ftue = Commons::Ftue::FtueSystem::Create(systemArgs->At(GameSystemArgs::FtueSystemParameters));
    narrative = Commons::Narrative::NarrativeSystem::Create(
        systemArgs->At(GameSystemArgs::NarrativeSystemParameters));
    fx = Commons::Fx::FxSystem::Create(systemArgs->At(GameSystemArgs::FxSystemParameters));
}

void GameflowFeature::Initialize(Metagame::MetaFeature& metaFeature,
                                 CoreGameplay::CoreFeature& coreFeature,
                                 Monetization::MonetizationFeature& monetaFeature,
                                 Infrastructure::InfrastructureFeature& infraFeature,
                                 std::shared_ptr<Commons::Audio::IAudioSystem> audioSystem) {
    meta = &metaFeature;
    core = &coreFeature;
    moneta = &monetaFeature;
    infra = &infraFeature;
    narrative->Initialize();
    fx->Initialize(std::move(audioSystem));
}

void GameflowFeature::UiInitialization() {
    ftue->Initialize(ftueControl, PersistenceData::FtueSystemPersistence);
}

void GameflowFeature::StartGame() {
    core->LevelManager->SetView(CoreView.get());
    core->LevelManager->Initialize(shared_from_this());
    if (levelIndex_ < meta->Bookstore->BookstoreStartupLevel()) {
        StartWithTheLevel();
    } else {
        LoadMetaScene();
    }
}

void GameflowFeature::StartWithTheLevel() {
    SetGameFlow(GameFlowState::LoadingCore);
    core->LevelManager->LevelProcessBegin([self = weak_from_this()] {
        if (auto flow = self.lock()) {
            flow->SetGameFlow(GameFlowState::CoreLoaded);
        }
    });
    if (CoreView) {
        CoreView->OnGoingIntoLevel();
    }
}

void GameflowFeature::LoadMetaScene() {
    SetGameFlow(GameFlowState::LoadingMeta);
    meta->LoadMetaScene([self = weak_from_this()] {
        auto flow = self.lock();
        if (!flow) {
            return;
        }
        flow->moneta->MetaSceneLoaded();
        if (flow->CoreView) {
            flow->CoreView->OnExitedTheLevel();
        }
        flow->SetGameFlow(GameFlowState::MetaLoaded);
    });
}

void GameflowFeature::UpdateFrame(float deltaTime) {
    if (ftue->IsInitialized()) {
        ftue->UpdateFrame(deltaTime);
    }
}

void GameflowFeature::SetView(
    std::shared_ptr<CoreGameplay::Systems::LevelManagers::ICoreGameplayView> view,
    std::shared_ptr<Commons::Ftue::IFtueControl> control,
    std::shared_ptr<Commons::Narrative::INarrativeView> narrativeView) {
    CoreView = std::move(view);
    ftueControl = std::move(control);
    narrative->SetView(std::move(narrativeView));
}

void GameflowFeature::RequestStandardLevelIndexIncrease() {
    levelIndex_ += 1;
    store_.SetData<std::int32_t>(PersistenceData::LevelIndex, levelIndex_);
}

namespace {

const char* StateName(GameFlowState state) {
    switch (state) {
        case GameFlowState::Uninitialized:
            return "Uninitialized";
        case GameFlowState::LoadingCore:
            return "LoadingCore";
        case GameFlowState::CoreLoaded:
            return "CoreLoaded";
        case GameFlowState::LoadingMeta:
            return "LoadingMeta";
        case GameFlowState::MetaLoaded:
            return "MetaLoaded";
    }
    throw std::out_of_range("[GameflowFeature] Unknown game flow state " +
                            std::to_string(static_cast<int>(state)));
}

}  // namespace

void GameflowFeature::SetGameFlow(GameFlowState state) {
    DebugWrapper::Log(std::string("[GameflowFeature] Game flow state ") + StateName(state));
    gameFlow = state;
    OnGameFlowStateChanged.Raise(state);
}

}  // namespace korvel::Plovets::Gameflow

namespace korvel::Plovets::Gameflow {

void GameflowFeature::NextLevelCommand(std::function<void()> action) {
    if (core->PlayerLivesSystem && !core->PlayerLivesSystem->CanStartLevel())
        return;
    core->LevelManager->PrepareNextLevel();
    if (action)
        action();
}

}  // namespace korvel::Plovets::Gameflow
