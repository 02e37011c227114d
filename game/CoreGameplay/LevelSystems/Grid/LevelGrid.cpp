// The grid's facade: phase build and placement requests.
#include "game/CoreGameplay/LevelSystems/Grid/LevelGrid.h"

#include <stdexcept>

#include "game/CoreGameplay/GameplayEvents.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "game/CoreGameplay/LevelSystems/Grid/BlockPlacer.h"
#include "game/CoreGameplay/LevelSystems/Grid/CurrentGridState.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridCreator.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridParameters.h"
#include "game/CoreGameplay/LevelSystems/Grid/PersistingData.h"
#include "game/CoreGameplay/LevelSystems/KeysAndLocks/GridKeyAndLockController.h"
#include "game/CoreGameplay/LevelSystems/Validation/Validator.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

// Owns the objects that make up one phase's grid and routes outside requests to them. Initialize
// stores what lasts across levels, LevelCreated renews the event subscriptions, and
// PrepareForPhase tears down the old phase and builds the next. RegisterPlovets and
// CheckPersistentGrid then add the pieces and the saved placements, and both need a built phase.
// With no phase, const queries give empty answers such as zero, null or an empty list, while
// operations that would change the grid throw.
LevelGrid::LevelGrid() = default;
// Defined here, where the types owned through unique_ptr are complete, as their deletion requires.
LevelGrid::~LevelGrid() = default;

// The persistence controller and gameplay area are kept as plain pointers and must outlive this
// object; settings and visuals are stored by value.
void LevelGrid::Initialize(
    GridVisuals visuals, const GridSettings& gridSettings, std::function<void()> onPhaseCompleted,
    Systems::LevelManagers::ILevelDataPersistenceController& persistence,
    const Systems::GameplayAreaSystem& gameplayArea, const GridDeveloperSettings& developerSettings,
    std::shared_ptr<Infrastructure::GameplayRecording::IGameplayRecorder> recorder,
    std::shared_ptr<Monetization::IForcedAdController> forcedAdController,
    std::shared_ptr<ICoreEffects> effects) {
    visuals_ = std::move(visuals);
    settings_ = gridSettings;
    onPhaseCompleted_ = std::move(onPhaseCompleted);
    persistenceController_ = &persistence;
    gameplayArea_ = &gameplayArea;
    developer_ = developerSettings;
    // The lambda looks up controls_ when called instead of capturing the pointer, because
    // LevelCreated replaces the controls and CleanUp removes them.
    debugCompatibility_ = std::make_unique<DebugCompatibilityProvider>(
        developer_, settings_.snapCheckpoints, [this] { return controls_.get(); });
    recorder_ = std::move(recorder);
    forcedAdController_ = std::move(forcedAdController);
    // PrepareForPhase dereferences effects_ without a test, so it relies on OrNone to supply an
    // object when none is given.
    effects_ = ICoreEffects::OrNone(std::move(effects));
    boosters_.Initialize(*this, recorder_, effects_);
}

void LevelGrid::LevelCreated() {
    if (persistenceController_ != nullptr) {
        boosters_.LevelCreated(*persistenceController_);
    }
    boosterPurchased_ = GameplayEvents::OnBoosterPurchased.SubscribeScoped(
        [this](const Systems::Boosters::BoosterData& booster) {
            // A purchase made while no phase is built is not passed on to the boosters.
            if (state_) {
                boosters_.BoosterPurchased(booster.type);
            }
        });
    // The assignment below constructs the new controls, which subscribe at once, before it
    // destroys the old ones. Releasing the old ones first keeps an event from reaching both.
    if (controls_) {
        controls_->Release();
    }
    controls_ = std::make_unique<GridControls>();
}

// A phase's own offsets apply only while the developer override is off. Otherwise the developer
// values are used, by default 5 left, 5 right, 12 top and 36 bottom.
Data::AreaOffsetHolder LevelGrid::GetGridAreaOffsets(const Data::PhaseDatum& phase) const {
    if (phase.usesCustomGridAreaOffsets && !developer_.overrideCustomGridAreaOffsets) {
        return phase.customGridAreaOffsets;
    }
    return {developer_.gridLeftOffset, developer_.gridRightOffset, developer_.gridTopOffset,
            developer_.gridBottomOffset};
}

void LevelGrid::PrepareForPhase(const Data::PhaseDatum& phaseDatum, engine::GameObject& phaseRoot) {
    if (persistenceController_ == nullptr || gameplayArea_ == nullptr) {
        throw std::logic_error("[LevelGrid] PrepareForPhase was called before Initialize");
    }
    const auto offsets = GetGridAreaOffsets(phaseDatum);
    ReleasePhaseControllers();
    const auto& rows = phaseDatum.phaseGridData.rowDataArray;
    if (rows.empty() || rows[0].rowGridElements.empty()) {
        throw std::invalid_argument(
            "[LevelGrid] phaseGridData.rowDataArray: Row data array for the grid was not "
            "initialized properly!");
    }
    borders_ = gameplayArea_->GetGameplayAreaBorders(offsets);

    // The first row alone sets the width: 6 rows whose first has 5 elements give a grid 5 wide and
    // 6 high.
    const int width = static_cast<int>(rows[0].rowGridElements.size());
    const int height = static_cast<int>(rows.size());
    // From here each object is built from references to earlier ones: the state needs the
    // parameters, the keys need the state, the validator needs the keys and the placer needs the
    // validator. Reordering these steps would dereference an empty pointer.
    parameters_ = std::make_unique<GridParameters>(width, height, phaseDatum.phaseWords);
    state_ = std::make_unique<CurrentGridState>(rows, *parameters_);
    // The keys get the gameplay area with zero offsets, not the narrower borders_ that the grid is
    // fitted into.
    keys_ = std::make_unique<KeysAndLocks::GridKeyAndLockController>(
        *state_, *parameters_, settings_, boosters_, phaseDatum.lockGridData.lockRowDataArray,
        phaseDatum.lockKeysArray, gameplayArea_->GetGameplayAreaBorders({0.0f, 0.0f, 0.0f, 0.0f}));
    validator_ = std::make_unique<Validation::Validator>(
        *parameters_, *state_, settings_, *keys_, [this] { OnValidatorPhaseCompleted(); },
        *effects_);
    {
        // The creator is needed only while building. It runs after the keys exist, because every
        // spawned cell asks them for its lock type.
        GridCreator creator(*state_, *parameters_, settings_, *keys_, visuals_, phaseRoot, borders_,
                            effects_);
        creator.PopulateGrid();
        creator.Release();
    }
    placer_ =
        std::make_unique<BlockPlacer>(*state_, settings_, *parameters_, *validator_, &analytics_,
                                      boosters_, recorder_, forcedAdController_, *effects_);
    // Controls made in LevelCreated serve phase after phase; they are created here only if there
    // are none, as after CleanUp.
    if (!controls_) {
        controls_ = std::make_unique<GridControls>();
    }
    controls_->Setup(*parameters_, *state_, *placer_, *validator_, settings_, &analytics_,
                     recorder_, *effects_);
    // The developer values replace the ones the controls derived from the settings.
    if (debugCompatibility_)
        debugCompatibility_->PrepareForPhase(*controls_);
    if (recorder_) {
        recorder_->SetupForPhase(*parameters_);
    }
    boosters_.PrepareForNewPhase(phaseDatum);
}

// A null list is treated as an empty one, so the remaining list can always be dereferenced
// afterwards.
void LevelGrid::RegisterPlovets(
    std::shared_ptr<std::vector<engine::Handle<Blocks::Plovet>>> plovets) {
    RequirePhase("RegisterPlovets");
    if (!plovets) {
        plovets = std::make_shared<std::vector<engine::Handle<Blocks::Plovet>>>();
    }
    // The parameters take their own copy while the state shares the caller's list. Taking a piece
    // out of the remaining list therefore leaves AllPlovetsInPhase, and the indices IndexOf
    // returns, unchanged.
    parameters_->AllPlovetsInPhase = *plovets;
    validator_->CheckGridCondition(false);
    state_->RemainingPlovetsOnBlockArea = std::move(plovets);
}

void LevelGrid::UpdateFoundWordsCount() {
    RequirePhase("UpdateFoundWordsCount");
    GameplayEvents::TriggerValidWordsCountUpdated(validator_->LastFoundWordsCount(),
                                                  validator_->RequiredWordsCount());
}

void LevelGrid::CheckPersistentGrid() {
    RequirePhase("CheckPersistentGrid");
    persistence_ =
        std::make_unique<PersistingData>(*persistenceController_, *parameters_, *validator_);
    // The placer gets the persistence before Setup receives the callback, so a placement made
    // through that callback already finds it attached. The placer holds just a raw pointer;
    // ownership stays here.
    placer_->SetPersistence(persistence_.get());
    persistence_->Setup([this](Blocks::Plovet& plovet, int x, int y, bool booster, bool restore) {
        placer_->PlacePlovetOnGrid(plovet, x, y, booster, restore);
    });
    boosters_.PrepareForNewPhase();
    keys_->CreateKeys();
}

bool LevelGrid::IsPhaseWon() const {
    return validator_ && validator_->IsPhaseWon();
}

void LevelGrid::OnValidatorPhaseCompleted() {
    if (onPhaseCompleted_) {
        onPhaseCompleted_();
    }
}

// Also ends the purchase subscription, which only LevelCreated makes again; PrepareForPhase by
// itself would restore the controls but not that.
void LevelGrid::CleanUp() {
    ReleasePhaseControllers();
    boosters_.CleanUp();
    boosterPurchased_.Reset();
    if (controls_) {
        controls_->Release();
        controls_.reset();
    }
}

// Placer and validator are released while everything they refer to still exists, and the objects
// are then destroyed with users before the things they use. The null checks let this run when no
// phase was ever built.
void LevelGrid::ReleasePhaseControllers() {
    if (placer_) {
        placer_->Release();
    }
    if (validator_) {
        validator_->Release();
    }
    placer_.reset();
    persistence_.reset();
    validator_.reset();
    keys_.reset();
    if (state_) {
        state_->Release();
    }
    state_.reset();
    parameters_.reset();
}

// The state stands for the whole phase: it is created in PrepareForPhase and reset together with
// the other phase objects.
void LevelGrid::RequirePhase(const char* operation) const {
    if (!state_) {
        throw std::logic_error(std::string("[LevelGrid] ") + operation +
                               " was called with no phase built");
    }
}

float LevelGrid::CellLength() const {
    return parameters_ ? parameters_->CellLength : 0.0f;
}

bool LevelGrid::CanWordPlovetGridBePlacedOnGrid(const Blocks::Plovet& plovet, int x, int y) const {
    return validator_ && validator_->CanWordPlovetGridBePlacedOnGrid(plovet, x, y);
}

void LevelGrid::PlacePlovetOnGrid(Blocks::Plovet& plovet, int x, int y, bool isBooster,
                                  bool isPersistence) {
    RequirePhase("PlacePlovetOnGrid");
    placer_->PlacePlovetOnGrid(plovet, x, y, isBooster, isPersistence);
}

// Requests from outside are marked BlockPlacer, which sets them apart from the Manual and Reset
// removals made by the controls.
void LevelGrid::RemovePlovetFromGrid(Blocks::Plovet& plovet, bool returnToSpawnPos) {
    RequirePhase("RemovePlovetFromGrid");
    placer_->RemovePlovetFromGrid(plovet, BlockRemoveType::BlockPlacer, returnToSpawnPos);
}

const ILevelGrid::PlovetList& LevelGrid::RemainingPlovetsOnBlockArea() const {
    // Static because the function returns a reference, which must stay valid after the call.
    static const PlovetList kNone;
    return state_ ? *state_->RemainingPlovetsOnBlockArea : kNone;
}

ILevelGrid::PlovetList& LevelGrid::RemainingPlovetsOnBlockArea() {
    RequirePhase("RemainingPlovetsOnBlockArea");
    return *state_->RemainingPlovetsOnBlockArea;
}

// False for every piece until CheckPersistentGrid has created the persistence for this phase.
bool LevelGrid::WasPlacedByBooster(const Blocks::Plovet& plovet) const {
    return persistence_ != nullptr && persistence_->WasBlockPlacedUsingBooster(plovet);
}

const ILevelGrid::PlovetList& LevelGrid::MisplacedPlovetsOnPhase() const {
    static const PlovetList kNone;
    return state_ ? state_->MisplacedPlovetsOnPhase : kNone;
}

// Zero without a phase, so a loop over the grid's columns or rows simply does not run.
int LevelGrid::Width() const {
    return parameters_ ? parameters_->Width : 0;
}
int LevelGrid::Height() const {
    return parameters_ ? parameters_->Height : 0;
}

const Validation::ElementGrid& LevelGrid::GridElements() const {
    static const Validation::ElementGrid kNone;
    return state_ ? state_->GridElements() : kNone;
}

// Null can mean either that no phase is built or that the state has no piece to give for that
// position.
Blocks::Plovet* LevelGrid::PlovetInGrid(int x, int y) const {
    return state_ ? state_->PlovetAt(x, y) : nullptr;
}

GridCell* LevelGrid::GridCellAt(int x, int y) const {
    return state_ ? state_->GridCellAt(x, y) : nullptr;
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
