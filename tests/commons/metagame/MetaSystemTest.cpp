// The meta-plugin host: its states poll by poll, the order of the scene
// set-up calls, queued requests answering every caller, the texts of its
// configuration and set-up errors, and its saved record in the store.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commons/Exceptions/ArgumentException.h"
#include "commons/Persistence/Persistence.h"
#include "commons/metagame/MetaPluginCastError.h"
#include "commons/metagame/MetaPluginError.h"
#include "commons/metagame/MetaSystem.h"
#include "commons/metagame/MetaSystemSettings.h"
#include "commons/metagame/MetaSystemValidator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/support/EngineFixture.h"

namespace korvel::Commons::MetaGame {
namespace {

using Journal = std::vector<std::string>;

// Drives a MetaSystem host with fake plugin, record, UI and camera classes and checks which of
// them it calls, and when. The fixture registers the fakes by name in a class table, fills in the
// settings that name them, and registers a scene whose contents depend on sceneKind_. Fakes and
// request callbacks append lines to one journal, which the tests take and compare. A scene
// operation completes in the engine's frame, so tests step the engine first and then poll the
// host. A null journal is ignored, so a fake can be called before one is attached.
void Note(Journal* journal, const std::string& line) {
    if (journal != nullptr) {
        journal->push_back(line);
    }
}

// The default must equal the name under which the fixture registers its scene, because the tests
// look the scene up by that same literal.
class TestGlobalSettings final : public MetaPluginGlobalGlobalSettingsBase {
public:
    const std::string& SceneName() const override { return name; }
    void SetSceneName(std::string sceneName) override { name = std::move(sceneName); }

private:
    std::string name = "MetaTestScene";
};

// Inherits IMetaClass so the table can create it by name, and IMetaPlugin so it passes the host's
// contract check. Stranger has only the first half.
class FakePlugin final : public IMetaClass, public IMetaPlugin {
public:
    // Keeps both pointers as given, so a test can check that the plugin shares the host's record
    // object.
    void Initialize(std::shared_ptr<IMetaPersistentData> record,
                    std::shared_ptr<MetaPluginGlobalGlobalSettingsBase> settings) override {
        persistence = std::move(record);
        global = std::move(settings);
    }
    void IntroduceUi(IMetaPluginUI&) override { Note(journal, "plugin.IntroduceUi"); }
    void Execute() override {
        Note(journal, "plugin.Execute");
        // The note comes before the throw, so the journal shows that Execute was reached even in
        // the failing case.
        if (failExecute) {
            throw std::runtime_error("the shelves fell over");
        }
    }
    void Terminate() override { Note(journal, "plugin.Terminate"); }
    std::shared_ptr<IMetaPluginGlobalSettings> PluginGlobalSettings() const override {
        return global;
    }
    // The plugin offers no descriptor of its own. In these tests it comes from the FakeDescriptor
    // component in the loaded scene.
    ISceneDescriptor* Descriptor() const override { return nullptr; }
    void SetupScene(ISceneDescriptor&, IMetaCameraController&) override {
        Note(journal, "plugin.SetupScene");
    }

    // Points at the fixture's journal and does not own it. It stays null until StartedHost sets
    // it, which is after Initialize has run.
    Journal* journal = nullptr;
    bool failExecute = false;
    std::shared_ptr<IMetaPersistentData> persistence;
    std::shared_ptr<MetaPluginGlobalGlobalSettingsBase> global;
};

// Only placed is listed in Fields, so inits and onSave do not survive a save. A record read back
// therefore begins with inits at 0 and needs a new callback.
struct FakeRecord final : IMetaClass, IMetaPersistentData {
    // This is not the name the settings resolve: the class table lists the record as
    // "Tests.Meta.FakeRecord,Tests".
    static constexpr const char* TypeName = "korvel.Tests.Meta.FakeRecord";
    std::int32_t placed = 0;
    int inits = 0;
    std::function<void()> onSave;

    template <class V>
    void Fields(V& v) {
        v("placed", placed);
    }
    void RequestSave() override {
        // Calling an empty std::function throws, so a save requested before the host has set its
        // callback does nothing.
        if (onSave) {
            onSave();
        }
    }
    void SetSaveRequestCallback(std::function<void()> callback) override {
        onSave = std::move(callback);
    }
    // Counts calls, so a test can tell a fresh record (1) from a loaded one (0).
    void Init() override { ++inits; }
};

class FakeUi final : public IMetaClass, public IMetaPluginUI {
public:
    // Introduces itself to the plugin from inside the set-up call, which is why
    // "plugin.IntroduceUi" directly follows "ui.SetupMetaPlugin" in the expected journals.
    void SetupMetaPlugin(IMetaPlugin& plugin, IMetaCameraController&) override {
        Note(journal, "ui.SetupMetaPlugin");
        plugin.IntroduceUi(*this);
    }
    Journal* journal = nullptr;
};

// Created by name but fulfils no contract.
class Stranger final : public IMetaClass {};

// Being a component, the rig can sit on the scene's descriptor object or on the main camera, the
// two places a controller comes from in these tests.
class FakeCameraRig final : public engine::Component, public IMetaCameraController {
public:
    void SetMain(engine::Camera* camera) override {
        Note(journal, camera != nullptr ? "camera.SetMain" : "camera.SetMain(none)");
    }
    void SetDefaults() override { Note(journal, "camera.SetDefaults"); }
    void ReturnToDefaults() override { Note(journal, "camera.ReturnToDefaults"); }
    Journal* journal = nullptr;
};

class FakeDescriptor final : public engine::Component, public ISceneDescriptor {
public:
    // The handle is left unset for SceneKind::DescriptorOnly, which makes the host turn to the
    // main camera for a controller.
    IMetaCameraController* CameraController() const override { return rig.Get(); }
    engine::Handle<FakeCameraRig> rig;
};

// WithRig gives a descriptor with its own camera rig, DescriptorOnly a descriptor without one, and
// Empty an object that carries no descriptor.
enum class SceneKind { WithRig, DescriptorOnly, Empty };

class MetaSystemTest : public engine::testing::EngineFixture {
protected:
    MetaSystemTest() {
        // The process id and test name keep tests that run side by side out of each other's saved
        // files.
        folder_ = std::filesystem::temp_directory_path() /
                  ("meta-system-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run may have left under the same name, since a stored record
        // would change what the host starts with. A missing folder is no error here.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        store_ = std::make_unique<Persistence>(folder_);

        // Namespace, type and assembly are joined into the table's key: "Tests.Meta", "FakePlugin"
        // and "Tests" give "Tests.Meta.FakePlugin,Tests". A change here needs the same change in
        // the Add calls below.
        settings_->pluginTypeName = "FakePlugin";
        settings_->pluginPersistenceTypeName = "FakeRecord";
        settings_->pluginNamespace = "Tests.Meta";
        settings_->pluginAssembly = "Tests";
        settings_->pluginUiTypeName = "FakeUi";
        settings_->pluginUiNamespace = "Tests.Ui";
        // An empty assembly leaves out the comma part, so the UI is registered as plain
        // "Tests.Ui.FakeUi".
        settings_->pluginUiAssembly = "";
        // The record tests read and write the store directly under this same key.
        settings_->persistenceKey = 900;
        settings_->pluginGlobalSettings = std::make_shared<TestGlobalSettings>();

        table_->Add<FakePlugin>("Tests.Meta.FakePlugin,Tests");
        table_->AddRecord<FakeRecord>("Tests.Meta.FakeRecord,Tests");
        table_->Add<FakeUi>("Tests.Ui.FakeUi");
        // Stranger is listed in both namespaces, so the plugin, record and UI lookups all find it
        // and fail on the contract, not on the name.
        table_->Add<Stranger>("Tests.Meta.Stranger,Tests");
        table_->Add<Stranger>("Tests.Ui.Stranger");

        // The builder reads sceneKind_ when the scene is built, not when it is registered, so a
        // test can choose the contents after the fixture is constructed and change them between
        // loads.
        engine::SceneManager::RegisterScene("MetaTestScene", [this](engine::Scene&) {
            if (sceneKind_ == SceneKind::Empty) {
                engine::GameObject::Create("Nothing");
                return;
            }
            auto& root = engine::GameObject::Create("Descriptor");
            auto& descriptor = root.AddComponent<FakeDescriptor>();
            if (sceneKind_ == SceneKind::WithRig) {
                auto& rig = root.AddComponent<FakeCameraRig>();
                // The rig is made anew with each load, so it gets its journal here and not in
                // StartedHost.
                rig.journal = &journal_;
                descriptor.rig = &rig;
            }
        });
        // The main camera is created outside the registered scene, so it is there before the first
        // load and a test can add a rig to it.
        auto& cameraObject = engine::GameObject::Create("Main Camera");
        mainCamera_ = &cameraObject.AddComponent<engine::Camera>();
    }
    ~MetaSystemTest() override { std::filesystem::remove_all(folder_); }

    // Leaves the host uninitialised, for tests of the Idle state and of errors that Initialize
    // reports.
    std::shared_ptr<MetaSystem> MakeHost() {
        auto host = MetaSystem::Create(settings_, table_, *store_);
        return host;
    }
    // The plugin and UI are reachable only after Initialize, so their journals are attached last.
    // Calls made during the start therefore leave no lines.
    std::shared_ptr<MetaSystem> StartedHost() {
        auto host = MakeHost();
        host->Initialize();
        host->SetMainCamera(mainCamera_);
        Plugin(*host).journal = &journal_;
        dynamic_cast<FakeUi&>(*host->LoadedPluginUi()).journal = &journal_;
        return host;
    }
    static FakePlugin& Plugin(const MetaSystem& host) {
        return dynamic_cast<FakePlugin&>(*host.LoadedPlugin());
    }
    std::function<void()> Answer(const std::string& line) {
        return [this, line] { journal_.push_back(line); };
    }
    // Puts the error text after the label, for example "failed: the shelves fell over".
    std::function<void(const std::string&)> Failure(const std::string& line) {
        return [this, line](const std::string& error) {
            journal_.push_back(line + ": " + error);
        };
    }
    // One engine frame (applies queued scene operations) and one poll.
    void Frame(MetaSystem& host) {
        // Stepping first lets the poll see the operation already done. Polling first would leave
        // the host one frame behind.
        Step();
        host.UpdateFrame();
    }
    // Empties the journal as it returns it, so each check sees only the lines since the last one.
    // The fakes' pointers stay valid because the journal object itself remains.
    Journal Take() { return std::exchange(journal_, {}); }

    std::filesystem::path folder_;
    std::unique_ptr<Persistence> store_;
    std::shared_ptr<MetaSystemSettings> settings_ = std::make_shared<MetaSystemSettings>();
    std::shared_ptr<MetaClassTable> table_ = std::make_shared<MetaClassTable>();
    SceneKind sceneKind_ = SceneKind::WithRig;
    engine::Camera* mainCamera_ = nullptr;
    Journal journal_;
};

using State = MetaSystem::State;

// A load passes through LoadingScene and LoadCompleted back to Init, and an unload through
// UnloadingScene and UnloadCompleted. Every state is checked after a single poll, so a host that
// merged or added steps would fail here.
TEST_F(MetaSystemTest, LoadAndUnloadRunPollByPoll) {
    auto host = MakeHost();
    EXPECT_EQ(host->CurrentState(), State::Idle);
    host->UpdateFrame();  // before Initialize: nothing
    EXPECT_EQ(host->CurrentState(), State::Idle);
    host = StartedHost();
    EXPECT_EQ(host->CurrentState(), State::Init);
    host->UpdateFrame();  // no operation kept: nothing
    EXPECT_EQ(host->CurrentState(), State::Init);

    host->LoadPluginScene(Answer("loaded"));
    EXPECT_EQ(host->CurrentState(), State::LoadingScene);
    host->UpdateFrame();  // the engine applies the load at the end of its frame
    EXPECT_EQ(host->CurrentState(), State::LoadingScene);
    Frame(*host);
    EXPECT_EQ(host->CurrentState(), State::LoadCompleted);
    EXPECT_TRUE(Take().empty()) << "the set-up runs one poll after the load is seen done";
    host->UpdateFrame();
    EXPECT_EQ(host->CurrentState(), State::Init);
    // One poll runs the whole set-up. The rig has its camera before it takes its defaults, the UI
    // is introduced before the scene is set up, and the caller is answered after Execute.
    EXPECT_EQ(Take(), (Journal{"camera.SetMain", "camera.SetDefaults", "ui.SetupMetaPlugin",
                               "plugin.IntroduceUi", "plugin.SetupScene", "plugin.Execute",
                               "loaded"}));
    host->UpdateFrame();
    EXPECT_TRUE(Take().empty()) << "a callback is answered once";

    host->DestroyPluginScene(Answer("unloaded"));
    // These lines appear without a poll: the request itself ends the plugin, while its scene is
    // still loaded.
    EXPECT_EQ(Take(), (Journal{"camera.ReturnToDefaults", "plugin.Terminate"}))
        << "both before the unload starts";
    EXPECT_EQ(host->CurrentState(), State::UnloadingScene);
    EXPECT_NE(engine::SceneManager::GetSceneByName("MetaTestScene"), nullptr);
    Frame(*host);
    EXPECT_EQ(host->CurrentState(), State::UnloadCompleted);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("MetaTestScene"), nullptr);
    EXPECT_TRUE(Take().empty());
    host->UpdateFrame();
    EXPECT_EQ(host->CurrentState(), State::Init);
    EXPECT_EQ(Take(), (Journal{"unloaded"}));

    // The same plugin serves the next visit.
    const auto* plugin = host->LoadedPlugin().get();
    host->LoadPluginScene(Answer("loaded again"));
    // This poll sees the load done and the next one runs the set-up, so the answer is the last
    // line of the journal.
    Frame(*host);
    host->UpdateFrame();
    EXPECT_EQ(Take().back(), "loaded again");
    EXPECT_EQ(host->LoadedPlugin().get(), plugin);
}

TEST_F(MetaSystemTest, RequestsMadeWhileOneRunsAreAnsweredInOrder) {
    auto host = StartedHost();
    host->LoadPluginScene(Answer("first load"));
    // Asked for during the load, as a level started from the bookstore at once would.
    host->DestroyPluginScene(Answer("unload"));
    host->LoadPluginScene(Answer("second load"));
    // The running load is not counted, only the two requests waiting behind it.
    EXPECT_EQ(host->QueuedRequests(), 2U);
    // The comparison adds 1 while an operation runs, so the loop ends once nothing is queued and
    // the host is back in Init. It starts at 2 + 1 = 3. The limit of 12 turns a stuck host into a
    // failed check instead of an endless loop.
    for (int poll = 0; poll < 12 && host->QueuedRequests() + (host->CurrentState() != State::Init);
         ++poll) {
        Frame(*host);
    }
    Journal answers;
    for (const auto& line : Take()) {
        // "unload" contains "load" too, so this keeps all three answers, and none of the fakes'
        // own lines contain the word.
        if (line.find("load") != std::string::npos) {
            answers.push_back(line);
        }
    }
    EXPECT_EQ(answers, (Journal{"first load", "unload", "second load"}));
    EXPECT_EQ(host->CurrentState(), State::Init);
    // The last request was a load, so the scene must be there at the end.
    EXPECT_NE(engine::SceneManager::GetSceneByName("MetaTestScene"), nullptr);
}

// The refusal is thrown at once from the request itself, not at a later poll.
TEST_F(MetaSystemTest, ARequestBeforeInitializeIsRefused) {
    auto host = MakeHost();
    EXPECT_THROW(host->LoadPluginScene(Answer("never")), std::logic_error);
}

// Each failure is run twice: with a failure callback, which receives the text, and without one,
// where the error leaves UpdateFrame as an exception.
TEST_F(MetaSystemTest, SceneSetUpErrorsReachTheCaller) {
    const struct {
        const char* name;
        SceneKind scene;
        bool cameraHasRig;
        bool failExecute;
        const char* error;
    } cases[] = {
        {"no descriptor", SceneKind::Empty, false, false,
         "[MetaSystem] Unable to find scene descriptor in the scene."},
        {"no camera controller", SceneKind::DescriptorOnly, false, false,
         "[MetaSystem] The meta plugin doesn't have a SceneDescriptor CameraController and "
         "MainCamera doesn't implement IMetaCameraController."},
        {"plugin fails", SceneKind::WithRig, false, true, "the shelves fell over"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sceneKind_ = c.scene;
        for (const bool withFailureCallback : {true, false}) {
            auto host = StartedHost();
            // Set after StartedHost because each new host has a plugin of its own.
            Plugin(*host).failExecute = c.failExecute;
            if (withFailureCallback) {
                host->LoadPluginScene(Answer("loaded"), Failure("failed"));
            } else {
                host->LoadPluginScene(Answer("loaded"));
            }
            host->DestroyPluginScene(Answer("unloaded"));  // queued behind the load
            // Brings the load to LoadCompleted. The set-up, and with it the error, comes with the
            // next poll.
            Frame(*host);
            if (withFailureCallback) {
                host->UpdateFrame();
                const Journal journal = Take();
                // The set-up steps before the failure have left lines as well, so the answer is
                // searched for and the journal is not compared as a whole.
                EXPECT_NE(std::find(journal.begin(), journal.end(),
                                    std::string("failed: ") + c.error),
                          journal.end());
                EXPECT_EQ(std::find(journal.begin(), journal.end(), "loaded"), journal.end());
            } else {
                try {
                    host->UpdateFrame();
                    ADD_FAILURE() << "the error was dropped";
                } catch (const std::exception& error) {
                    EXPECT_EQ(std::string(error.what()), c.error);
                }
                Take();
            }
            // The queued unload still runs and is answered.
            EXPECT_EQ(host->CurrentState(), State::UnloadingScene);
            Frame(*host);
            host->UpdateFrame();
            EXPECT_EQ(Take().back(), "unloaded");
        }
    }
}

TEST_F(MetaSystemTest, AMainCameraWithARigServesAsTheController) {
    sceneKind_ = SceneKind::DescriptorOnly;
    // The descriptor in this scene has no rig, so the host has to find the controller on the main
    // camera's object.
    auto& rig = mainCamera_->gameObject().AddComponent<FakeCameraRig>();
    rig.journal = &journal_;
    auto host = StartedHost();
    host->LoadPluginScene(Answer("loaded"));
    Frame(*host);
    host->UpdateFrame();
    EXPECT_EQ(Take(), (Journal{"camera.SetDefaults", "ui.SetupMetaPlugin", "plugin.IntroduceUi",
                               "plugin.SetupScene", "plugin.Execute", "loaded"}))
        << "the main camera's rig is not handed the camera";
}

// Each case spoils one setting and expects an exact text. An unknown type is reported with its
// full name, a type without the contract with the interface it lacks, and the three empty names
// share one text.
TEST_F(MetaSystemTest, ConfigurationErrorsNameWhatIsWrong) {
    struct Case {
        const char* name;
        std::function<void(MetaSystemSettings&)> change;
        const char* error;
        bool castError;
    };
    const Case cases[] = {
        {"empty plugin name", [](auto& s) { s.pluginTypeName.clear(); },
         "[MetaSystem] Plugin/PluginPersistence TypeName cannot be Empty (Parameter 'typename')",
         false},
        {"empty record name", [](auto& s) { s.pluginPersistenceTypeName.clear(); },
         "[MetaSystem] Plugin/PluginPersistence TypeName cannot be Empty (Parameter 'typename')",
         false},
        {"empty ui name", [](auto& s) { s.pluginUiTypeName.clear(); },
         "[MetaSystem] Plugin/PluginPersistence TypeName cannot be Empty (Parameter 'typename')",
         false},
        {"unknown plugin", [](auto& s) { s.pluginTypeName = "Ghost"; },
         "[Settings] MetaSystemSettings.json: field 'PluginTypeName': Meta plugin system Ghost is "
         "invalid. Full Name:Tests.Meta.Ghost,Tests",
         false},
        {"plugin of no contract", [](auto& s) { s.pluginTypeName = "Stranger"; },
         "[Settings] MetaSystemSettings.json: field 'PluginTypeName': Meta Plugin Stranger must "
         "implement IMetaPlugin interface",
         true},
        {"unknown record", [](auto& s) { s.pluginPersistenceTypeName = "Ghost"; },
         "[Settings] MetaSystemSettings.json: field 'PluginPersistenceTypeName': Meta plugin system "
         "Ghost is invalid. Full Name:Tests.Meta.Ghost,Tests",
         false},
        {"record of no contract", [](auto& s) { s.pluginPersistenceTypeName = "Stranger"; },
         "[Settings] MetaSystemSettings.json: field 'PluginPersistenceTypeName': Meta Plugin "
         "Stranger must implement IMetaPersistentData interface",
         true},
        {"unknown ui", [](auto& s) { s.pluginUiTypeName = "Ghost"; },
         "[Settings] MetaSystemSettings.json: field 'PluginUiTypeName': Meta plugin ui Ghost is "
         "invalid. Full Name:Tests.Ui.Ghost",
         false},
        {"ui of no contract", [](auto& s) { s.pluginUiTypeName = "Stranger"; },
         "[Settings] MetaSystemSettings.json: field 'PluginUiTypeName': Meta Plugin Ui Stranger "
         "must implement IMetaPluginUi interface",
         true},
    };
    // The good values are written back into the shared settings object before each case, so the
    // changes do not add up.
    const MetaSystemSettings good = *settings_;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        *settings_ = good;
        c.change(*settings_);
        // Made outside the try block: wrong names are reported by Initialize, not on creation.
        auto host = MakeHost();
        try {
            host->Initialize();
            ADD_FAILURE() << "accepted";
        } catch (const MetaPluginCastError& error) {
            EXPECT_TRUE(c.castError);
            EXPECT_EQ(std::string(error.what()), c.error);
        } catch (const std::exception& error) {
            EXPECT_FALSE(c.castError);
            EXPECT_EQ(std::string(error.what()), c.error);
        }
        // A failed start leaves the host in the state it had before Initialize.
        EXPECT_EQ(host->CurrentState(), State::Idle);
    }

    // Settings of another type are refused by Create already, before any name is looked at.
    class OtherRecord final : public ISystemParameters {};
    try {
        (void)MetaSystem::Create(std::make_shared<OtherRecord>(), table_, *store_);
        ADD_FAILURE() << "accepted";
    } catch (const ArgumentException& error) {
        EXPECT_EQ(std::string(error.what()),
                  "[MetaSystem] Provided meta settings are of incorrect type (Parameter "
                  "'parameters')");
    }
}

// The dot appears only with a namespace and the comma only with an assembly: "Mod", "" and "T"
// give "T,Mod".
TEST_F(MetaSystemTest, FullTypeNamesJoinOnlyThePartsGiven) {
    const struct {
        const char* assembly;
        const char* ns;
        const char* type;
        const char* full;
    } cases[] = {{"Mod", "A.B", "T", "A.B.T,Mod"},
                 {"", "A.B", "T", "A.B.T"},
                 {"Mod", "", "T", "T,Mod"},
                 {"", "", "T", "T"}};
    for (const auto& c : cases) {
        EXPECT_EQ(MetaSystemValidator::ValidateTypeName(c.assembly, c.ns, c.type), c.full);
    }
    // The host is not initialised here, so the full names must be available from the settings
    // alone.
    auto host = MakeHost();
    EXPECT_EQ(host->PluginName(), "Tests.Meta.FakePlugin,Tests");
    EXPECT_EQ(host->PluginPersistenceName(), "Tests.Meta.FakeRecord,Tests");
}

TEST_F(MetaSystemTest, TheRecordLivesInTheStoreAcrossRuns) {
    {
        // The inner block ends the first host and its record, so the second half has only the
        // saved file to go on.
        auto host = StartedHost();
        auto record = std::dynamic_pointer_cast<FakeRecord>(host->LoadedPluginPersistence());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->inits, 1);
        EXPECT_EQ(Plugin(*host).persistence, host->LoadedPluginPersistence());
        // Compares pointers, not contents. Because the store holds this very object, the change to
        // placed below needs no further SetData from the test.
        EXPECT_EQ(store_->GetData<FakeRecord>(900, nullptr), record)
            << "the fresh record is stored under the key as the same object";
        record->placed = 7;
        record->RequestSave();  // the host stores it and writes the file
    }
    store_ = std::make_unique<Persistence>(folder_);  // a later run
    auto host = StartedHost();
    auto record = std::dynamic_pointer_cast<FakeRecord>(host->LoadedPluginPersistence());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->placed, 7);
    EXPECT_EQ(record->inits, 0) << "a stored record is not started afresh";
    record->placed = 8;
    record->RequestSave();  // callbacks are not saved: the host sets it again
    // Another store on the same folder reads the file afresh, which shows that 8 was written and
    // not just held in memory.
    Persistence reread(folder_);
    EXPECT_EQ(reread.GetData<FakeRecord>(900, nullptr)->placed, 8);
}

// Something else under the plugin's key is set aside, not taken for the record: the plugin
// starts with a fresh one and the start goes on.
TEST_F(MetaSystemTest, AnotherValueUnderTheKeyIsSetAside) {
    // Placed before the host starts, so Initialize meets an integer where it expects its record.
    store_->SetData<std::int32_t>(900, 3);
    auto host = MakeHost();
    EXPECT_NO_THROW(host->Initialize());
    // The key now yields a FakeRecord, so the fresh record has taken the integer's place.
    EXPECT_NE(store_->GetData<FakeRecord>(900, nullptr), nullptr);
}

}  // namespace
}  // namespace korvel::Commons::MetaGame
