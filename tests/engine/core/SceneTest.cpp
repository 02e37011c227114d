// Scenes: queued loads and unloads seen the next frame, single and additive
// loads, objects kept across loads, and finding objects.
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/support/EngineFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::EngineFixture;
using testing::Recorder;

// Registers three small scenes whose builders create a root with a recorder and a child, then
// loads, unloads and searches them. Recorder callbacks and the manager's loaded and unloaded
// events go into one journal, so their relative order can be checked. Requests made through the
// manager return an operation at once, and their effect is visible only after the next Step.
// LoadedNames shows which scenes are present and in what order.
class SceneTest : public EngineFixture {
protected:
    SceneTest() {
        for (const char* name : {"Menu", "Level", "Overlay"}) {
            // The builder keeps the bare pointer, which stays valid because it points to a string
            // literal. Objects it creates land in the scene being built.
            SceneManager::RegisterScene(name, [this, name](Scene& scene) {
                EXPECT_EQ(scene.name(), name);
                GameObject& root = GameObject::Create(std::string(name) + "Root");
                root.AddComponent<Recorder>(journal_, name);
                GameObject::Create("Child", &root.transform());
            });
        }
        loaded_ = SceneManager::sceneLoaded.SubscribeScoped(
            [this](Scene& scene, LoadSceneMode) { journal_.push_back("loaded " + scene.name()); });
        unloaded_ = SceneManager::sceneUnloaded.SubscribeScoped(
            [this](Scene& scene) { journal_.push_back("unloaded " + scene.name()); });
    }

    std::vector<std::string> Take() { return std::exchange(journal_, {}); }
    std::vector<std::string> LoadedNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < SceneManager::sceneCount(); ++i) {
            names.push_back(SceneManager::GetSceneAt(i)->name());
        }
        return names;
    }

    std::vector<std::string> journal_;
    // Declared after the journal, so the subscriptions are destroyed first, while the vector their
    // callbacks write to still exists.
    Subscription loaded_;
    Subscription unloaded_;
};

TEST_F(SceneTest, LoadIsQueuedAndCompletesAtTheEndOfTheFrame) {
    // No mode is given, so this is a single load, which replaces the scene present at the start.
    auto operation = SceneManager::LoadSceneAsync("Menu");
    ASSERT_NE(operation, nullptr);
    int completions = 0;
    operation->completed.Subscribe([&](AsyncOperation& op) {
        EXPECT_TRUE(op.isDone());
        ++completions;
    });
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);

    Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(completions, 1);
    // The old scene goes first, then the new one is built and its objects wake, and only then is
    // it reported as loaded. Start and Update are absent because the load happens at the end of
    // the frame; they come with the next Step.
    EXPECT_THAT(Take(),
                ElementsAre("unloaded Untitled", "Menu.Awake", "Menu.OnEnable", "loaded Menu"));
    EXPECT_THAT(LoadedNames(), ElementsAre("Menu"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    EXPECT_EQ(GameObject::Find("MenuRoot/Child")->scene(), SceneManager::GetSceneByName("Menu"));

    // Subscribing after completion runs at once; the operation never completes twice.
    bool late = false;
    operation->OnCompleted([&](AsyncOperation&) { late = true; });
    EXPECT_TRUE(late);
    Step();
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(Take(), ElementsAre("Menu.Start", "Menu.Update", "Menu.LateUpdate"));
}

TEST_F(SceneTest, AdditiveLoadsAndUnloadsTouchOnlyTheirOwnObjects) {
    engine_->LoadFirstScene("Menu");
    SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    SceneManager::LoadSceneAsync("Overlay", LoadSceneMode::Additive);
    Step();
    EXPECT_THAT(LoadedNames(), ElementsAre("Menu", "Level", "Overlay"));
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    Take();

    auto unload = SceneManager::UnloadSceneAsync("Level");
    ASSERT_NE(unload, nullptr);
    EXPECT_NE(GameObject::Find("LevelRoot"), nullptr);
    Step();
    EXPECT_TRUE(unload->isDone());
    EXPECT_THAT(LoadedNames(), ElementsAre("Menu", "Overlay"));
    EXPECT_EQ(GameObject::Find("LevelRoot"), nullptr);
    EXPECT_NE(GameObject::Find("OverlayRoot"), nullptr);
    // The same step also ran frame callbacks for the loaded scenes, so only the last three
    // entries, those of the unload, are compared.
    auto journal = Take();
    EXPECT_THAT(std::vector(journal.end() - 3, journal.end()),
                ElementsAre("Level.OnDisable", "Level.OnDestroy", "unloaded Level"));
}

TEST_F(SceneTest, AnObjectMovedIntoAnotherSceneGoesWithThatScene) {
    engine_->LoadFirstScene("Menu");
    SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    Step();
    Scene* level = SceneManager::GetSceneByName("Level");
    ASSERT_NE(level, nullptr);
    GameObject& moved = GameObject::Create("Moved");
    GameObject::Create("Child", &moved.transform());
    // New objects join the active scene, which is still the first one.
    ASSERT_EQ(moved.scene(), SceneManager::GetActiveScene());
    ASSERT_TRUE(SceneManager::MoveGameObjectToScene(moved, *level));
    EXPECT_EQ(moved.scene(), level);
    // The child was not named in the move but follows its root.
    EXPECT_EQ(GameObject::Find("Moved/Child")->scene(), level);
    SceneManager::UnloadSceneAsync("Level");
    Step();
    EXPECT_EQ(GameObject::Find("Moved"), nullptr);
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
}

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsDontDestroyOnLoadObjects) {
    engine_->LoadFirstScene("Menu");
    SceneManager::LoadSceneAsync("Overlay", LoadSceneMode::Additive);
    Step();
    GameObject& keeper = GameObject::Create("Keeper");
    GameObject& keptChild = GameObject::Create("KeptChild", &keeper.transform());
    Object::DontDestroyOnLoad(keptChild);  // the whole hierarchy is kept
    Take();

    SceneManager::LoadSceneAsync("Level");
    Step();
    EXPECT_THAT(LoadedNames(), ElementsAre("Level"));
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("OverlayRoot"), nullptr);
    EXPECT_NE(GameObject::Find("Keeper/KeptChild"), nullptr);
    // Marking the child moved its root too, into a scene of its own that LoadedNames does not
    // list.
    EXPECT_EQ(keeper.scene()->name(), "DontDestroyOnLoad");
    auto journal = Take();
    // Counting checks that both scenes were unloaded exactly once without fixing which of them
    // goes first.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "unloaded Menu"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "unloaded Overlay"), 1);
    EXPECT_EQ(journal.back(), "loaded Level");
}

TEST_F(SceneTest, BadRequestsAreRefusedWithAnError) {
    engine_->LoadFirstScene("Menu");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Level"), nullptr);  // not loaded
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Menu"), nullptr);   // the last one
    // One error for each of the three refusals above, which return null instead of an operation.
    EXPECT_EQ(log_.Count(LogType::Error), 3);
    EXPECT_TRUE(log_.Contains("'Nowhere'"));
    EXPECT_TRUE(log_.Contains("last loaded scene"));

    // A scene queued for loading can be queued for unloading behind it.
    SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    // The unload is accepted although the scene is not loaded yet. One step runs both requests in
    // order, so the scene appears and is gone again.
    EXPECT_NE(SceneManager::UnloadSceneAsync("Level"), nullptr);
    Step();
    EXPECT_THAT(LoadedNames(), ElementsAre("Menu"));
}

TEST_F(SceneTest, FindsObjectsByTypeAndTag) {
    engine_->LoadFirstScene("Menu");
    SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    Step();
    // The recorder sits on this root, so switching it off leaves one active recorder out of two.
    GameObject::Find("LevelRoot")->SetActive(false);
    GameObject::Find("MenuRoot")->SetTag("Player");

    EXPECT_EQ(Object::FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(Object::FindObjectsOfType<Recorder>(true).size(), 2u);
    // The tag search must give the same object as the search by name, and null rather than an
    // error for a tag nobody carries.
    EXPECT_EQ(GameObject::FindWithTag("Player"), GameObject::Find("MenuRoot"));
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
    EXPECT_EQ(GameObject::Find("LevelRoot"), nullptr);  // inactive objects are not found
}

}  // namespace
}  // namespace engine
