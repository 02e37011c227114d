// The automatic player's run: launches, the look at each screen, the presses and drags.
#include "tools/autoplay/AutoPlayer.h"

#include <cstdio>
#include <utility>

#include "commons/ftue/FtueSystem.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "game/CoreGameplay/CoreFeature.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManager.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelState.h"
#include "game/Gameflow/FtueFlow/Domain/FtueAnimationTypes.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Init/GameScenes.h"
#include "game/Init/GameSystems.h"
#include "game/Metagame/MetaFeature.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/Elements/Ftue/FtueScreen.h"
#include "game/UI/Elements/Ftue/FtueTarget.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/UiMain.h"
#include "game/UI/Views/FtueView.h"
#include "tests/game/support/LevelHand.h"

namespace korvel::Plovets::Tools::Autoplay {

namespace {

using CoreGameplay::Systems::LevelManagers::LevelState;
using Gameflow::FtueFlow::Domain::FtueAnimationTypes;

// A person looks and presses about four times a second...
constexpr long kFramesBetweenLooks = 15;
// ...and takes in a new screen for most of a second before pressing anything on it.
constexpr long kFramesToTakeInAScreen = 45;
// Handed to the bookstore's IsSectionCompleted as it stands, so it has to be a section id the
// bookstore knows.
constexpr const char* kFirstRoom = "Section_1";

// Looked up afresh on each call and not kept, because a quit and relaunch replaces the engine
// under the player. Null while there is no core feature, so callers test it first.
CoreGameplay::Systems::LevelManagers::LevelManager* Manager() {
    auto* core = Init::GameSystems::Core();
    return core != nullptr ? core->LevelManager.get() : nullptr;
}

// Any missing link in the chain gives null, which FollowTutorialHand takes as no hand to follow.
UI::Elements::Ftue::FtueScreen* TutorialScreen() {
    auto* ui = engine::Object::FindObjectOfType<UI::PlovetsUiInitializer>(true);
    if (ui == nullptr || ui->GetUiMain() == nullptr || !ui->GetUiMain()->GetFtueView())
        return nullptr;
    return ui->GetUiMain()->GetFtueView()->Screen();
}

// False also when the metagame or its bookstore is not there, so Done cannot end a run on a room
// that could not be looked up.
bool FirstRoomDone() {
    auto* meta = Init::GameSystems::Meta();
    return meta != nullptr && meta->Bookstore && meta->Bookstore->IsSectionCompleted(kFirstRoom);
}

// A missing wallet reads as 0, the same as an empty one, so callers cannot tell the two apart.
int Balance(const std::string& currency) {
    auto* moneta = Init::GameSystems::Moneta();
    return moneta != nullptr && moneta->MultipleCurrencySystem
               ? moneta->MultipleCurrencySystem->GetCurrencyBalance(currency)
               : 0;
}

// Gathers the ids from the settings themselves, so a currency added there is watched without a
// change here. Repeated ids are kept as found.
std::vector<std::string> ShippedCurrencies() {
    std::vector<std::string> ids;
    const auto settings = engine::JsonSettingsReader::ParseFile(
        std::filesystem::path(engine::Application::assetsPath()) / "Settings" /
        "MultipleCurrencySystemParameters.json");
    // A std::function, since the lambda has to call itself by name. It captures by reference,
    // which holds because it runs only before this function returns.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        if (node.is_object()) {
            // An object that names a currency is still walked into afterwards, so ids nested below
            // it are found too.
            if (node.contains("currencyId") && node["currencyId"].is_string())
                ids.push_back(node["currencyId"].get<std::string>());
            for (const auto& [key, value] : node.items())
                walk(value);
        } else if (node.is_array()) {
            for (const auto& value : node)
                walk(value);
        }
    };
    walk(settings);
    return ids;
}

// A missing key gives 0, which makes the bookstore count as open from the first level in ActOn.
int ShippedBookstoreLevel() {
    const auto settings = engine::JsonSettingsReader::ParseFile(
        std::filesystem::path(engine::Application::assetsPath()) / "Settings" /
        "BookstoreParameters.json");
    return settings.value("BookstoreStartupLevelIndex", 0);
}

}  // namespace

// Members are built in the order the header declares them, so table_ must stay above watch_, which
// keeps a reference to it. The callback holds this, which ties the watch to this one object. The
// game itself starts only in Launch.
AutoPlayer::AutoPlayer(AutoPlayOptions options)
    : options_(std::move(options)),
      random_(options_.seed),
      watch_(table_, ShippedCurrencies(), [this](PlayFault fault) { Noted(std::move(fault)); }) {
    std::filesystem::create_directories(options_.dataDir);
    if (!options_.shotsDir.empty())
        std::filesystem::create_directories(options_.shotsDir);
}

// Play already quits at its end; this covers leaving by another path. A second Quit finds no
// engine and changes nothing.
AutoPlayer::~AutoPlayer() { Quit(); }

void AutoPlayer::Trace(const std::string& line) const {
    if (options_.trace)
        std::printf("[autoplay %7ld] %s\n", frame_, line.c_str());
}

// Each call draws from the one seeded generator, so adding or dropping a call shifts every later
// choice of a run with the same seed. The comparison is strict, so a chance of 0 never comes true.
bool AutoPlayer::Chance(double chance) {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < chance;
}

// Builds a new store and engine over the same data folder, so a relaunch meets what the previous
// launch saved. The frame count, results and random generator carry on across launches.
void AutoPlayer::Launch() {
    // The game gets a bare pointer to this store below, so the store has to outlive the engine.
    store_ = std::make_unique<korvel::Commons::Persistence>(options_.dataDir);
    engine_ = std::make_unique<engine::Engine>(
        platform_, engine::EngineOptions{options_.dataDir.string(), std::string()});
    engine_->Service<engine::UiModule>();
    Init::GameScenes::Options game;
    game.store = store_.get();
    game.services = engine::PlatformServices::Desktop(true);
    game.services.deviceClock = platform_.DeviceClock();
    game.settingsFolder = std::filesystem::path(engine::Application::assetsPath()) / "Settings";
    game.levelsFolder = std::filesystem::path(engine::Application::assetsPath()) / "Levels";
    Init::GameScenes::Register(Init::GameScenes::Load(std::move(game)));
    engine_->LoadFirstScene(Init::GameScenes::BootScene);
    // Counting at the end of each frame also catches the frames stepped inside Press, not just
    // those stepped by Play's loop. The checks therefore see every one of them.
    frameEnd_ = engine_->Phase(engine::FramePhase::EndOfFrame).SubscribeScoped([this](engine::Engine&) {
        ++frame_;
        watch_.Check(frame_);
        auto* flux = Init::GameSystems::Flux();
        if (flux != nullptr && flux->Ftue() != nullptr && flux->Ftue()->HasActiveFtue())
            result_.tutorialsSeen.insert(flux->Ftue()->ActiveFtueId());
        auto* manager = Manager();
        // The index starts at 0, so a started level with index 7 means that seven levels lie
        // behind it. The maximum keeps the count from falling if an earlier level is started
        // again.
        if (manager != nullptr && manager->State() == LevelState::Started)
            result_.levelsWon = std::max(result_.levelsWon, manager->Parameters().levelIndex);
    });
    // Balances and counters from the last launch must not be compared with those of the new one,
    // and the soft-lock wait starts over.
    watch_.Reset();
    lastProgress_ = frame_;
    ++result_.launches;
    Trace("launch " + std::to_string(result_.launches));
}

// Takes the launch down in the reverse of the order Launch built it. It may be called with nothing
// running.
void AutoPlayer::Quit() {
    // Dropped first, so that no frame check runs against a game that is shutting down.
    frameEnd_ = {};
    if (engine_)
        engine_->Shutdown();
    // The engine goes before the store that its game points to.
    engine_.reset();
    store_.reset();
}

void AutoPlayer::Step() { engine_->Step(); }

// The level being played does not count until a later one has started, so with 20 levels asked the
// run goes on until index 20 is started.
bool AutoPlayer::Done() const {
    return result_.levelsWon >= options_.levels && (!options_.firstRoom || FirstRoomDone());
}

// An empty result means either that no folder was given or that the picture could not be saved;
// Describe then leaves the picture out.
std::string AutoPlayer::Screenshot(const std::string& name) {
    if (options_.shotsDir.empty())
        return {};
    const auto path = options_.shotsDir / ("autoplay-" + name + ".png");
    return platform_.SaveScreenshot(path.string()) ? path.string() : std::string();
}

// Takes faults from both the watch and the player's own checks. The picture is taken at once,
// while the screen still shows the fault. A known check is only recorded; any other becomes
// pending_, which ends Play's loop.
void AutoPlayer::Noted(PlayFault fault) {
    fault.screenshot = Screenshot(fault.check + "-" + std::to_string(fault.frame));
    if (options_.known.count(fault.check) != 0) {
        std::printf("autoplay: known fault, played past: %s\n", fault.Describe().c_str());
        result_.knownFaults.push_back(std::move(fault));
        return;
    }
    // The first fault is kept and later ones are dropped, since they may only follow from it.
    if (!pending_)
        pending_ = std::move(fault);
}

// Sums up what counts as getting on: the screen, level, state, tutorial, coins and finished tasks.
// Play compares it with the last look's, so a press that changes none of these does not put off a
// soft lock.
std::string AutoPlayer::Fingerprint() const {
    std::string print = table_.Recognise();
    if (auto* manager = Manager()) {
        print += "|" + std::to_string(manager->Parameters().levelIndex) + "|" +
                 std::to_string(static_cast<int>(manager->State()));
        // The stage is read only in a started level. Placing one of three pieces takes the last
        // number from 3 to 2, which counts as progress.
        if (manager->State() == LevelState::Started) {
            auto& stage = manager->GetStageController();
            print += "|" + std::to_string(stage.PhaseIndex()) + "|" +
                     std::to_string(std::as_const(stage.Grid()).RemainingPlovetsOnBlockArea().size());
        }
    }
    auto* flux = Init::GameSystems::Flux();
    if (flux != nullptr && flux->Ftue() != nullptr)
        print += "|" + flux->Ftue()->ActiveFtueId();
    print += "|" + std::to_string(Balance("coin"));
    if (auto* meta = Init::GameSystems::Meta(); meta != nullptr && meta->TaskSystem)
        print += "|" + std::to_string(meta->TaskSystem->GetTasksData().completed);
    return print;
}

// Down and up go into separate frames, so the game sees a held press and then a release. Each call
// moves the game on by two frames, and the controls found before it may be out of date afterwards.
void AutoPlayer::Press(const VisibleControl& control) {
    Trace("press " + control.path + " \"" + control.label + "\"");
    // Noted before the first step, because the checks run inside it and may already see the spend.
    watch_.Pressed(frame_);
    using Type = engine::PlatformPointerEvent::Type;
    platform_.QueuePointer({Type::Down, control.pointer.x, control.pointer.y, 0});
    Step();
    platform_.QueuePointer({Type::Up, control.pointer.x, control.pointer.y, 0});
    Step();
    // Noted again after the release, so the time allowed for a spend runs from the end of the
    // press.
    watch_.Pressed(frame_);
}

// Comes before the normal choice for a screen, so a tutorial is obeyed where it points at
// something. False leaves the choice to Act.
bool AutoPlayer::FollowTutorialHand(const std::vector<VisibleControl>& controls) {
    auto* screen = TutorialScreen();
    if (screen == nullptr)
        return false;
    bool handUp = false;
    // Starts at 1, so value 0 is not asked about. The names array sets the end, so it needs one
    // entry for each animation type.
    for (int type = 1; type < static_cast<int>(Gameflow::FtueFlow::Domain::FtueAnimationTypeNames.size());
         ++type) {
        if (screen->IsPlaying(static_cast<FtueAnimationTypes>(type)))
            handUp = true;
    }
    // A dragging hand points at the board and not at a button, so the level's own logic makes the
    // move.
    if (handUp && screen->IsPlaying(FtueAnimationTypes::BlockDrag))
        return PlayLevel();
    // The hand stands on an armed target, or the dialog asks for it: press it, if a person can.
    for (const auto* target : UI::Elements::Ftue::FtueTarget::Existing()) {
        if (!target->IsArmed() || !target->gameObject().activeInHierarchy() ||
            target->targetButton.Get() == nullptr)
            continue;
        for (const auto& control : controls) {
            // The target's button must be among the visible controls. An armed target under
            // something else is passed over and the next one is tried.
            if (control.button.Get() != target->targetButton.Get())
                continue;
            // Where the hand says home, the player may go on to the next level instead.
            if (handUp && screen->IsPlaying(FtueAnimationTypes::HomeButtonFinger) &&
                Chance(options_.otherWayChance)) {
                if (const auto* next = VisibleControls::Matching(controls, "next")) {
                    Trace("other way: the next level where the hand says home");
                    Press(*next);
                    return true;
                }
            }
            Trace("tutorial hand on " + target->id);
            Press(control);
            return true;
        }
    }
    return false;
}

// Makes at most one drag per call. False means that nothing could be moved now: no started level,
// no piece waiting, or a piece out of reach.
bool AutoPlayer::PlayLevel() {
    auto* manager = Manager();
    if (manager == nullptr || manager->State() != LevelState::Started)
        return false;
    const int level = manager->Parameters().levelIndex;
    // The first started level after a mid-level quit settles the matter, right or wrong, so each
    // quit is judged once. Quitting on index 4 and coming back to index 5 is reported as level 5
    // bringing level 6.
    if (quitOnLevel_) {
        if (*quitOnLevel_ != level) {
            PlayFault fault;
            fault.check = "resume";
            fault.screen = table_.Recognise();
            fault.detail = "quit in the middle of level " + std::to_string(*quitOnLevel_ + 1) +
                           ", the restart brought level " + std::to_string(level + 1);
            fault.level = level + 1;
            fault.frame = frame_;
            Noted(std::move(fault));
        }
        quitOnLevel_.reset();
    }
    auto& grid = manager->GetStageController().Grid();
    const auto& staged = std::as_const(grid).RemainingPlovetsOnBlockArea();
    if (staged.empty())
        return false;
    auto* piece = staged.front().Get();
    if (piece == nullptr)
        return false;
    // Only a piece the finger can reach: nothing of the UI over its first square.
    engine::Vector3 press = piece->transform().position();
    // The piece's own position is only the fallback. Each square that exists overwrites it, so the
    // last one in the scan is the point tested, as an empty cell of the piece's box could not be
    // pressed.
    for (int y = 0; y < piece->Height(); ++y) {
        for (int x = 0; x < piece->Width(); ++x) {
            if (auto* square = piece->BlockPieceAt(x, y))
                press = square->transform().position();
        }
    }
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(press);
    // The camera measures height from the bottom and the pointer from the top: on a screen 1000
    // high, 200 becomes 800.
    const engine::Vector2 pointer{screen.x, static_cast<float>(platform_.ScreenHeight()) - screen.y};
    engine::GameObject* top = VisibleControls::TopmostAt(pointer, platform_.ScreenHeight());
    // A RectTransform marks the object as UI. Anything else on top does not stop the drag.
    if (top != nullptr && top->GetComponent<engine::RectTransform>() != nullptr) {
        Trace("the next piece lies under " + top->name());
        return false;
    }
    // The insert comes first, so each level gets one decision however many pieces it has. The
    // first level is marked but never quit, and no random number is drawn for it.
    const bool quitAfter = quitDecided_.insert(level).second && level > 0 && Chance(options_.quitChance);
    watch_.Pressed(frame_);
    Trace("drag " + piece->gameObject().name() + " to its place");
    game_test::LevelHand(*engine_, platform_).DragToItsPlace(*piece);
    // The drag may have ended the level, and then there is no middle left to quit. After Quit the
    // manager, grid and piece are gone, so nothing below may use them.
    if (quitAfter && manager->State() == LevelState::Started) {
        Trace("other way: quit in the middle of level " + std::to_string(level + 1));
        Quit();
        Launch();
        quitOnLevel_ = level;
    }
    return true;
}

// Tries building first, then the till, then play, and presses one thing per look.
bool AutoPlayer::AtHome(const std::vector<VisibleControl>& controls) {
    const int level = Manager() != nullptr ? Manager()->Parameters().levelIndex : 0;
    // An empty builtAfterLevel_ differs from any level, so the first visit may build. After that,
    // coming home again at the same level goes on to play and does not circle back to the tasks.
    if (options_.firstRoom && !FirstRoomDone() && builtAfterLevel_ != level) {
        for (const char* word : {"tasks", "build"}) {
            if (const auto* build = VisibleControls::Matching(controls, word)) {
                builtAfterLevel_ = level;
                Press(*build);
                return true;
            }
        }
    }
    // The cash register, when it says it is ready, once a visit.
    if (const auto* till = VisibleControls::Matching(controls, "idle coin generator");
        till != nullptr && till->label.find("Ready") != std::string::npos &&
        pressedThisVisit_.insert("till").second) {
        Press(*till);
        return true;
    }
    if (const auto* play = VisibleControls::Matching(controls, "play")) {
        Press(*play);
        return true;
    }
    return false;
}

// Words are tried in the row's order and the first with a visible control wins, so the order in
// the table is the order of preference.
bool AutoPlayer::PressFromRow(const ScreenRow& row, const std::vector<VisibleControl>& controls) {
    // The chance is drawn only where the row has another way. If none of its words is visible, the
    // usual presses still follow.
    const bool otherWay = !row.otherWay.empty() && Chance(options_.otherWayChance);
    if (otherWay) {
        for (const auto& word : row.otherWay) {
            if (const auto* control = VisibleControls::Matching(controls, word)) {
                Trace("other way on " + row.element);
                Press(*control);
                return true;
            }
        }
    }
    for (const auto& word : row.presses) {
        if (const auto* control = VisibleControls::Matching(controls, word)) {
            Press(*control);
            return true;
        }
    }
    return false;
}

// Looks once, then goes from the most to the least specific: tutorial hand, tutorial dialog, the
// screen itself. The controls are found before any press, so each path returns right after
// pressing.
bool AutoPlayer::Act() {
    const std::string screen = table_.Recognise();
    const auto controls = VisibleControls::Find(platform_.ScreenHeight());
    // A change of screen starts a new visit: the waiting time, the roll and the list of things
    // already pressed begin again.
    if (screen != lastScreen_) {
        lastScreen_ = screen;
        screenSince_ = frame_;
        // Drawn once and kept, because a new draw at every look would make even an unlikely choice
        // come up sooner or later on a screen that stays.
        visitRoll_ = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
        pressedThisVisit_.clear();
        std::string seen;
        for (const auto& control : controls)
            seen += "\n    " + control.path + " \"" + control.label + "\"";
        Trace("screen " + screen + seen);
    }
    // A screen first seen at frame 300 is left alone until frame 345.
    if (frame_ - screenSince_ < kFramesToTakeInAScreen)
        return false;
    if (FollowTutorialHand(controls))
        return true;
    if (screen == ScreenTable::TutorialDialog) {
        if (PressFromRow(*table_.Row(screen), controls))
            return true;
        // A panel with nothing to press leaves the screen beneath to the player.
        return ActOn(table_.Recognise(true), controls);
    }
    return ActOn(screen, controls);
}

bool AutoPlayer::ActOn(const std::string& screen, const std::vector<VisibleControl>& controls) {
    if (screen == ScreenTable::Level)
        return PlayLevel();
    if (screen == "HomeScreen" || screen == ScreenTable::Bookstore)
        return AtHome(controls);
    if (screen == "LevelSuccessScreen") {
        // Index 4 counts as level 5 here, so a startup level of 5 opens the bookstore once index 4
        // is reached.
        const bool bookstoreOpen = Manager() != nullptr &&
                                   Manager()->Parameters().levelIndex + 1 >= ShippedBookstoreLevel();
        // Home to build while the first room waits and the coins would buy a task; once it is
        // finished, now and then to look in on the shop.
        const bool goHome = options_.firstRoom && !FirstRoomDone() ? Balance("coin") >= 150
                                                                   : visitRoll_ < 0.3;
        // While a collect control is visible, going home is passed over and the screen's row
        // decides.
        if (bookstoreOpen && goHome && VisibleControls::Matching(controls, "collect") == nullptr) {
            if (const auto* home = VisibleControls::Matching(controls, "home")) {
                Press(*home);
                return true;
            }
        }
    }
    // A known screen ends here even when nothing in its row is visible. The guesses below are only
    // for screens without a row.
    if (const auto* row = table_.Row(screen))
        return PressFromRow(*row, controls);
    // A screen the table does not know: what a person would try to get on.
    for (const char* word : {"close", "continue", "ok", "collect", "claim", "next"}) {
        if (const auto* control = VisibleControls::Matching(controls, word)) {
            Press(*control);
            return true;
        }
    }
    return false;
}

// Steps the game frame by frame, looks at every fifteenth, and ends on a fault, on success or when
// the frames run out. Looks can be further apart, as a press or drag moves the frame count on by
// itself.
AutoPlayResult AutoPlayer::Play() {
    Launch();
    while (frame_ < options_.maxFrames) {
        Step();
        // Tested before Done, so a fault in the very frame that meets the goal still ends the run
        // as a fault.
        if (pending_)
            break;
        if (Done()) {
            result_.finished = true;
            break;
        }
        if (frame_ % kFramesBetweenLooks != 0)
            continue;
        (void)Act();
        if (pending_)
            break;
        // Taken after acting, so what a press brought about at once already counts. With 45
        // seconds allowed, the first look more than 2700 frames after the last change reports a
        // soft lock.
        const std::string print = Fingerprint();
        if (print != lastFingerprint_) {
            lastFingerprint_ = print;
            lastProgress_ = frame_;
        } else if (frame_ - lastProgress_ > static_cast<long>(options_.softLockSeconds) * 60) {
            PlayFault fault;
            fault.check = "soft-lock";
            fault.screen = table_.Recognise();
            std::string seen;
            for (const auto& control : VisibleControls::Find(platform_.ScreenHeight()))
                seen += (seen.empty() ? "" : ", ") + control.path + " \"" + control.label + "\"";
            fault.detail = "nothing led on for " + std::to_string(options_.softLockSeconds) +
                           " s; visible controls: " + (seen.empty() ? "none" : seen);
            fault.level = Manager() != nullptr ? Manager()->Parameters().levelIndex + 1 : 0;
            fault.frame = frame_;
            // Read before the fault is moved into Noted, after which its check id can no longer be
            // relied on.
            const bool known = options_.known.count(fault.check) != 0;
            Noted(std::move(fault));
            if (known) {
                // Only quitting gets out: a person closes the game and starts it again.
                Quit();
                // Launch also restarts the waiting time; without that the next look would report
                // the same lock again.
                Launch();
            }
        }
    }
    // A fault found on the last frames counts before the lack of frames, so reason is filled only
    // when there is neither a fault nor success.
    if (pending_)
        result_.fault = pending_;
    else if (!result_.finished)
        result_.reason = "ran out of frames";
    result_.frames = frame_;
    Quit();
    return result_;
}

}  // namespace korvel::Plovets::Tools::Autoplay
