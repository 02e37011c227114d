// The game's settings records: the shipped table registers every record
// under its id, and a broken table or record file is reported by file and
// field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "commons/SystemParameters/SystemParameterDictionary.h"
#include "engine/services/DesktopReachabilityService.h"
#include "engine/services/FakeDeviceClock.h"
#include "engine/services/FakeHttpService.h"
#include "game/CoreGameplay/GameParameters.h"
#include "game/Infrastructure/Timers/TimerSystemParameters.h"
#include "game/Init/GameSettingsRecords.h"
#include "game/Init/GameSupportSystems.h"
#include "game/Init/GameSystemArgs.h"

namespace korvel::Plovets::CoreGameplay {
namespace {

namespace fs = std::filesystem;
using Init::GameSystemArgs;

// Registers the record types in a table over fake platform services, so loading the settings needs
// no network and does not depend on the machine's clock. Tests then load either the shipped folder
// or a copy they may break.
class GameParametersTest : public ::testing::Test {
protected:
    GameParametersTest() {
        engine::PlatformServices services;
        services.http = std::make_shared<engine::FakeHttpService>();
        services.reachability = std::make_shared<engine::DesktopReachabilityService>(false);
        services.deviceClock = std::make_shared<engine::FakeDeviceClock>(
            engine::DateTime::FromParts(2026, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc));
        Init::GameSettingsRecords::Register(table_, Init::GameSupportSystems::Create(services));
    }
    // The folder name is set by CopyOfShipped alone, so a test that reads the shipped settings
    // directly has nothing to delete here.
    ~GameParametersTest() override {
        if (!folder_.empty()) {
            fs::remove_all(folder_);
        }
    }

    // A copy of the shipped settings in which the test may break files.
    fs::path CopyOfShipped() {
        // The random suffix keeps test processes that run at the same time out of each other's
        // folders.
        folder_ = fs::temp_directory_path() /
                  ("plovets-settings-" + std::to_string(std::random_device{}()));
        // Creates the target folder and copies the files directly inside the source. Without the
        // recursive option, the contents of subfolders are not copied.
        fs::copy(Shipped(), folder_);
        return folder_;
    }
    static fs::path Shipped() { return fs::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings"; }
    static void Write(const fs::path& file, const std::string& text) {
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before a load reads it.
        std::ofstream(file) << text;
    }

    // Gives the message of a settings error, or "loaded" on success, so both outcomes can be
    // compared as text. An exception of another type is not caught and fails the test.
    std::string LoadError(const fs::path& folder) {
        try {
            GameParameters::Load(folder, table_);
        } catch (const engine::SettingsError& error) {
            return error.what();
        }
        return "loaded";
    }

    korvel::Commons::SettingsRecordTable table_;
    fs::path folder_;
};

TEST_F(GameParametersTest, ShippedTableRegistersEveryRecordUnderItsId) {
    auto parameters = GameParameters::Load(Shipped(), table_);
    korvel::Commons::SystemParameterDictionary dictionary;
    parameters->AddGameParameters(dictionary);
    // The exact count makes adding or dropping a shipped record a deliberate change here too.
    EXPECT_EQ(dictionary.Count(), 35u);
    // These ids have no record, and the gaps must stay empty.
    for (int unused : {2, 7, 9}) {
        EXPECT_FALSE(dictionary.Contains(unused)) << unused;
    }
    for (int id : {GameSystemArgs::SupportSystemParam, GameSystemArgs::FxSystemParameters,
                   GameSystemArgs::PlaneModeSystemParam, GameSystemArgs::BookstoreParameters}) {
        ASSERT_TRUE(dictionary.Contains(id)) << id;
        // An id can be present with a null record, as the dictionary below shows, so being
        // contained is not enough.
        EXPECT_NE(dictionary.At(id), nullptr) << id;
    }
    // Looks the record up by its type as well as its id, which a plain presence check would not
    // cover.
    EXPECT_NE(dictionary.Find<Infrastructure::TimerSystemParameters>(
                  GameSystemArgs::TimerSystemParameters),
              nullptr);

    // A game id that repeats one already present fails the start.
    korvel::Commons::SystemParameterDictionary taken;
    // A null value still occupies the id, so adding the game's own record under it has to throw.
    taken.Set(GameSystemArgs::SupportSystemParam, nullptr);
    EXPECT_THROW(parameters->AddGameParameters(taken), std::invalid_argument);
}

TEST_F(GameParametersTest, BrokenSettingsNameTheFileAndTheField) {
    const fs::path folder = CopyOfShipped();
    // The messages quote the full path of the broken file, so the expected texts are built from
    // the copy's folder.
    const std::string table = (folder / "GameParameters.json").string();
    const std::string timers = (folder / "TimerSystemParameters.json").string();
    const std::string lives = (folder / "PlayerLivesSystemParameters.json").string();
    const std::string boosters = (folder / "BoosterSystemParameters.json").string();
    // Each row replaces one file and gives the complete message expected. Positions in a message
    // count from zero: when the second of two records repeats id 666, the message blames
    // records[1].id and names the first record, a, as the owner. A value that parses but breaks a
    // rule, such as a refill time of 0, is reported with the rule's own text behind the field
    // name.
    const struct {
        const char* file;
        const char* text;
        std::string message;
    } cases[] = {
        {"GameParameters.json", R"({"records":[{"field":"a","record":"NoSuchParameters","id":1}]})",
         "[Settings] " + table +
             ": field 'records[0].record' names 'NoSuchParameters', which is not a known settings "
             "record type"},
        {"GameParameters.json",
         R"({"records":[{"field":"a","record":"FxSystemSettings","id":666},
                        {"field":"b","record":"TaskSystemParameters","id":666}]})",
         "[Settings] " + table + ": field 'records[1].id' repeats id 666, already used by a"},
        {"GameParameters.json", R"({"records":[{"field":"a","record":"FxSystemSettings"}]})",
         "[Settings] " + table + ": field 'records[0].id' is missing"},
        {"TimerSystemParameters.json",
         R"({"tickPeriod":"often","useRealTimeForPersistence":false})",
         "[Settings] " + timers + ": field 'tickPeriod' must be a whole number"},
        {"PlayerLivesSystemParameters.json",
         R"({"timerID":"T","maxLives":5,"isContinueButtonVisibleOnLifeLossPopup":false,
             "minLevelToActivateSystem":2,"infiniteLivesSettings":{"timerId":"I","icon":""},
             "requiredTimeToRefillOneLife":0,"allLivesCost":1,"oneLifeCost":1,
             "canRefillOneLifeWithRV":false,"canPurchaseOneLife":false})",
         "[Settings] " + lives +
             ": field 'requiredTimeToRefillOneLife' is not valid: [PlayerLivesSystem] "
             "PlayerLivesSystemParameters.requiredTimeToRefillOneLife must be "
             "a positive number of seconds, was 0 (Parameter "
             "'PlayerLivesSystemParameters.requiredTimeToRefillOneLife')"},
        {"BoosterSystemParameters.json", R"({"boosters":[{"type":9}]})",
         "[Settings] " + boosters +
             ": field 'boosters[0].type' must name the booster kind as 1 "
             "to 4"},
    };
    for (const auto& c : cases) {
        fs::copy_file(Shipped() / c.file, folder / c.file, fs::copy_options::overwrite_existing);
        Write(folder / c.file, c.text);
        EXPECT_EQ(LoadError(folder), c.message);
        // Puts the good file back, so the next row fails through its own file alone. A table left
        // broken would hide the errors of the files it lists.
        fs::copy_file(Shipped() / c.file, folder / c.file, fs::copy_options::overwrite_existing);
    }
    // The restored copy loads, which shows that the errors above came from the replaced files and
    // not from the copying.
    EXPECT_EQ(LoadError(folder), "loaded");
}

}  // namespace
}  // namespace korvel::Plovets::CoreGameplay
