// The generic level flow: level objects by type name, the saved level index, and the next
// level set up once the current one is destroyed; scene names of level indices.
#include "commons/Levels/LevelSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "commons/Exceptions/ArgumentException.h"
#include "commons/Levels/LevelEvents.h"
#include "commons/Levels/NoopLevel.h"
#include "commons/Levels/PerSceneLevelWorldParameters.h"
#include "commons/Persistence/CommonData.h"
#include "engine/support/EngineFixture.h"
#include "tests/game/support/TempFolder.h"

namespace korvel::Commons::Levels {
namespace {

// Level objects made through a type registry write each call into this list, so a test can read
// the whole flow as text. The fixture registers the type names and builds a LevelSystem over a
// temporary save store. The tests play the part of the running game: they raise the resulted and
// destroyed events themselves, because the next level is created only in answer to a destroyed
// event. Separate tests cover the scene names chosen for level indices and the building of systems
// from parameter records.
std::vector<std::string> journal;

class JournalLevel final : public ILevel {
public:
    // The two delays are cut to whole numbers, so 2.0 and 3.0 read as "2/3". The word "world"
    // appears only if a world object was handed over.
    void Create(int index, float success, float failure, bool start, const LevelWorldType& world,
                ILevelWorldParameters*) override {
        journal.push_back("create " + std::to_string(index) + (start ? " auto" : " manual") +
                          " " + std::to_string(static_cast<int>(success)) + "/" +
                          std::to_string(static_cast<int>(failure)) + (world ? " world" : ""));
    }
    void Clear(bool preserve) override {
        journal.push_back(std::string("clear") + (preserve ? " preserving" : ""));
    }
    void Start() override { journal.push_back("start"); }
    bool TryGetLevelProperty(const std::string& key, std::any& value) override {
        if (key != "coins")
            return false;
        // The value is stored as an int, so asking for it as another type has to fail.
        value = 12;
        return true;
    }
};

// An empty world that satisfies the interface, so levels can be created without any scene.
class NoWorld final : public ILevelWorld {
public:
    void CreateWorld(int, ILevelWorldParameters*) override {}
    void DestroyWorld(bool) override {}
    std::string SceneName() const override { return {}; }
    engine::Vector3 PlayerStartingPosition() const override { return {}; }
    engine::Quaternion PlayerStartingRotation() const override { return {}; }
    // The map is returned by reference, so it has to be a member and not a local.
    const std::map<std::string, std::any>& LevelProperties() const override { return properties; }
    std::map<std::string, std::any> properties;
};

class LevelSystemTest : public ::testing::Test {
protected:
    LevelSystemTest() {
        // The journal is global, so entries of the previous test are removed first.
        journal.clear();
        registry->RegisterLevel("Game.JournalLevel", [] { return std::make_shared<JournalLevel>(); });
        // This name is registered, but its factory gives a null pointer. That separates a type
        // that is unknown from one that yields no level.
        registry->RegisterLevel("Game.NotALevel", [] { return std::shared_ptr<ILevel>(); });
        registry->RegisterLevel(NoopLevel::FullTypeName, [] { return std::make_shared<NoopLevel>(); });
        registry->RegisterWorld("Game.NoWorld", [] { return std::make_unique<NoWorld>(); });
    }
    // Each call makes a new system over the same registry and store, so the saved level index is
    // shared between systems of one test.
    std::shared_ptr<LevelSystem> System(const std::string& levelType = "Game.JournalLevel") {
        auto record = std::make_shared<LevelSystemParameters>();
        record->levelSuccessSignalDelay = 2.0f;
        record->levelFailureSignalDelay = 3.0f;
        record->levelTypeName = levelType;
        record->levelWorldTypeName = "Game.NoWorld";
        return LevelSystem::Create(record, registry, store);
    }

    game_test::TempFolder folder;
    // The store is built from the folder's path, so the folder has to be declared before it.
    Persistence store{folder.Path()};
    std::shared_ptr<LevelTypeRegistry> registry = std::make_shared<LevelTypeRegistry>();
};

TEST_F(LevelSystemTest, AWonLevelRaisesTheSavedIndexAndALostOneDoesNot) {
    auto system = System();
    EXPECT_EQ(system->LevelIndex(), 0);
    // The fallback of -1 would show if nothing had been saved; reading 0 proves the first index
    // was written.
    EXPECT_EQ(store.GetData<std::int32_t>(CommonData::LevelIndex, -1), 0);
    LevelEvents::TriggerLevelResulted(0, true);
    LevelEvents::TriggerLevelResulted(1, false);
    // The win moves the index from 0 to 1, and the loss at level 1 leaves it there.
    EXPECT_EQ(system->LevelIndex(), 1);
}

TEST_F(LevelSystemTest, SetsUpTheNextLevelOnlyWhenAskedToAtDestruction) {
    auto system = System();
    system->SetupLevel(false);
    // A restart only clears the level, here with its world preserved. The new level 0 is created
    // when the destroyed event arrives, and the true given here becomes its "auto".
    system->RestartLevel(true);
    LevelEvents::TriggerLevelDestroyed(0);
    LevelEvents::TriggerLevelResulted(0, true);
    // The win has already raised the index, so after the next destroyed event level 1 is created,
    // with "manual" from the false given here.
    system->StartNextLevel(false);
    LevelEvents::TriggerLevelDestroyed(0);
    system->ClearLevel();
    // ClearLevel asked for no successor, so this event must create nothing: the journal goes from
    // "clear" straight to "start".
    LevelEvents::TriggerLevelDestroyed(1);
    system->StartLevel();
    EXPECT_EQ(journal, (std::vector<std::string>{"create 0 manual 2/3 world", "clear preserving",
                                                 "create 0 auto 2/3 world", "clear",
                                                 "create 1 manual 2/3 world", "clear", "start"}));
    int coins = 0;
    EXPECT_TRUE(system->TryGetLevelProperty("coins", coins));
    EXPECT_EQ(coins, 12);
    std::string wrongType;
    // The level does have "coins", but as an int, so a string request returns false instead of
    // throwing.
    EXPECT_FALSE(system->TryGetLevelProperty("coins", wrongType));
}

TEST_F(LevelSystemTest, UnknownOrWrongTypesAreNamed) {
    const struct {
        const char* levelType;
        const char* worldType;
        const char* message;
    } cases[] = {
        {"Game.Missing", "Game.NoWorld", "ILevel implementation Game.Missing not found!"},
        {"Game.JournalLevel", "Game.Nowhere", "ILevelWorld implementation Game.Nowhere not found!"},
    };
    for (const auto& c : cases) {
        // The system is built directly, without the parameter record, so that Initialize can be
        // called with each pair of names. Both names are looked up there, before any level is set
        // up.
        LevelSystem system(registry, store);
        try {
            system.Initialize(0, 0, c.levelType, c.worldType, nullptr);
            ADD_FAILURE() << "no error";
        } catch (const ArgumentException& error) {
            // rfind with position 0 gives 0 only if the text begins with the message, so anything
            // after it is free to differ.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
    }
    auto notALevel = System("Game.NotALevel");
    try {
        // The name is known, so creating the system succeeds and the null level is noticed only at
        // setup. The message names the type without its "Game." prefix.
        notALevel->SetupLevel(true);
        ADD_FAILURE() << "no error";
    } catch (const ArgumentException& error) {
        EXPECT_EQ(std::string(error.what()).rfind("Cannot create ILevel instance from type: NotALevel", 0),
                  0u);
    }
    // Starting before any SetupLevel has no level to act on and throws.
    EXPECT_THROW(System()->StartLevel(), std::logic_error);
}

TEST_F(LevelSystemTest, ThePlaceholderLevelReportsEachCall) {
    engine::testing::LogCapture log;
    auto system = System(NoopLevel::FullTypeName);
    system->SetupLevel(false);
    system->StartLevel();
    int value = 5;
    EXPECT_FALSE(system->TryGetLevelProperty("x", value));
    // A failed lookup must leave the caller's value untouched.
    EXPECT_EQ(value, 5);
    system->ClearLevel();
    // One error for each of the four calls: create, start, property lookup and clear.
    EXPECT_EQ(log.Count(engine::LogType::Error), 4);
    EXPECT_TRUE(log.Contains(NoopLevel::LevelImplementationNotSetMessage));
    for (const char* warning :
         {"Calling empty ILevel.Create method", "Calling empty ILevel.Start method",
          "Calling empty ILevel.GetLevelProperty method", "Calling empty ILevel.Clear method"}) {
#ifndef NDEBUG
        EXPECT_TRUE(log.Contains(warning)) << warning;
#else
        (void)warning;
#endif
    }
}

TEST(LevelScenesTest, TutorialScenesArePlayedOnceAndTheOthersRepeat) {
    PerSceneLevelWorldParametersWithTutorialStart start;
    start.scenes.names = {"P", "Q", "R", "S"};
    start.tutorialScenesCount = 2;
    start.Initialize();
    PerSceneLevelWorldParametersWithScatteredTutorials scattered;
    scattered.scenes.names = {"P", "Q", "R", "S"};
    scattered.tutorialSceneNames = {"Q"};
    scattered.Initialize();
    std::string a, b;
    for (int i = 0; i < 7; ++i) {
        a += start.GetSceneName(i);
        b += scattered.GetSceneName(i);
    }
    // The first two scenes are tutorials and appear once; from index 2 on, R and S alternate.
    EXPECT_EQ(a, "PQRSRSR");
    // The first round plays all four scenes in their order, with Q in its place. Later rounds
    // leave Q out, so index 4 is P, 5 is R and 6 is S.
    EXPECT_EQ(b, "PQRSPRS");
    EXPECT_EQ(start.LevelNamePrefix(), "Level_");

    PerSceneLevelWorldParametersWithTutorialStart allTutorials;
    allTutorials.scenes.names = {"P", "Q"};
    allTutorials.tutorialScenesCount = 2;
    // Both scenes are tutorials, so index 2 has nothing left to repeat and must throw.
    EXPECT_THROW((void)allTutorials.GetSceneName(2), std::out_of_range);
    PerSceneLevelWorldParametersWithScatteredTutorials onlyTutorials;
    onlyTutorials.scenes.names = {"Q"};
    onlyTutorials.tutorialSceneNames = {"Q"};
    onlyTutorials.Initialize();
    // The only scene is used up at index 0, which leaves an empty repeat list for index 1.
    EXPECT_THROW((void)onlyTutorials.GetSceneName(1), std::out_of_range);
}

}  // namespace
}  // namespace korvel::Commons::Levels

#include "commons/Currency/CurrencySystem.h"
#include "commons/SystemParameters/BaseGameSystems.h"
#include "commons/SystemParameters/CommonSystemArgs.h"

namespace korvel::Commons::Levels {
namespace {

TEST_F(LevelSystemTest, TheFoundationsSystemsComeFromTheirRecords) {
    SystemParameterDictionary args;
    auto levels = std::make_shared<LevelSystemParameters>();
    levels->levelTypeName = "Game.JournalLevel";
    levels->levelWorldTypeName = "Game.NoWorld";
    args.Set(CommonSystemArgs::LevelSystemParameters, levels);
    auto currency = std::make_shared<Currency::CurrencySystemParameters>();
    currency->startingSoftCurrencyAmount = 40;
    args.Set(CommonSystemArgs::CurrencySystemParameters, currency);
    BaseGameSystems::Initialize(args, registry, store);
    // These are assertions that stop the test, because the lines below dereference both pointers.
    ASSERT_TRUE(BaseGameSystems::LevelSystem);
    ASSERT_TRUE(BaseGameSystems::CurrencySystem);
    EXPECT_EQ(BaseGameSystems::CurrencySystem->SoftCurrencyAmount(), 40);
    BaseGameSystems::LevelSystem->SetupLevel(true);
    // The record sets no delays, so they read as 0/0.
    EXPECT_EQ(journal, std::vector<std::string>{"create 0 auto 0/0 world"});
    // The systems are static and would outlive the fixture's registry and store, so they are
    // released here.
    BaseGameSystems::LevelSystem.reset();
    BaseGameSystems::CurrencySystem.reset();
}

}  // namespace
}  // namespace korvel::Commons::Levels
