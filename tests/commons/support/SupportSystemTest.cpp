// The registry's start-up order, completion and configuration errors.
#include "commons/support/SupportSystem.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "commons/Exceptions/ArgumentException.h"
#include "commons/support/StubSupportSystem.h"
#include "engine/support/EngineFixture.h"

namespace korvel::Commons::Support {
namespace {

// A wrapper the test finishes by hand, or that finishes or throws in Init.
class TestWrapper final : public ISupportSystem {
public:
    // Manual waits until the test calls Done, DoneInInit reports before Init has returned, and
    // ThrowInInit fails after its start has been logged.
    enum class Mode { Manual, DoneInInit, ThrowInInit };

    // The log is held by reference and shared by all wrappers, which gives one sequence across
    // them. It has to outlive each wrapper.
    TestWrapper(std::string name, Mode mode, std::vector<std::string>& log)
        : name_(std::move(name)), mode_(mode), log_(log) {}

    // The record itself is ignored. Only the moment of the call matters, so that its place before
    // the start can be checked.
    void SetParameters(const std::shared_ptr<ISystemParameters>&) override {
        log_.push_back("params " + name_);
    }
    void Init(OnDone onDone) override {
        // Logged before the mode is looked at, so a wrapper that throws still leaves a start line.
        log_.push_back("start " + name_);
        // Stored before the mode is checked, because Done calls the stored callback.
        onDone_ = std::move(onDone);
        if (mode_ == Mode::ThrowInInit) {
            throw std::runtime_error("no service");
        }
        if (mode_ == Mode::DoneInInit) {
            Done();
        }
    }
    // The callback is kept after the call, which lets a test report the same wrapper twice.
    // Calling this before Init would invoke an empty std::function and throw.
    void Done() { onDone_(*this); }

private:
    std::string name_;
    Mode mode_;
    std::vector<std::string>& log_;
    OnDone onDone_;
};

// Entry fills the settings list and registers a matching creator, Build turns both into a
// registry, and the test then finishes individual wrappers through wrappers_. The order of starts
// is read from log_, the number of completions from completions_.
class SupportSystemTest : public ::testing::Test {
protected:
    // Dependencies are given as bare type names, while the factory key carries the namespace:
    // "Alpha" is registered as "Test.Alpha".
    void Entry(const std::string& name, bool essential, std::vector<std::string> dependencies = {},
               TestWrapper::Mode mode = TestWrapper::Mode::Manual) {
        SystemEntry entry;
        entry.TypeName = name;
        entry.NameSpace = "Test";
        entry.IsEssentialToLaunch = essential;
        entry.Dependencies = std::move(dependencies);
        parameters_->Record.push_back(entry);
        // The creator looks the mode up when it runs, so a later Entry with the same name also
        // changes what an already registered creator makes.
        modes_[name] = mode;
        // Create returns null for an unknown name, which keeps a name from being registered twice.
        // For a known name this probe builds a wrapper and puts it into wrappers_, where the one
        // the registry creates later replaces it.
        if (!factory_->Create("Test." + name)) {
            factory_->Register("Test." + name, "", [this, name] {
                auto wrapper = std::make_shared<TestWrapper>(name, modes_[name], log_);
                // Gives the test the same object the registry receives, so that calling Done on it
                // reaches the registry.
                wrappers_[name] = wrapper;
                return wrapper;
            });
        }
    }

    // Subscribes before handing the registry out, because Initialize may already raise the
    // completion.
    std::unique_ptr<SupportSystem> Build() {
        auto registry = SupportSystem::Create(parameters_, factory_);
        registry->OnInitializationCompleted().Subscribe([this] { ++completions_; });
        return registry;
    }

    std::shared_ptr<SupportSystemParameters> parameters_ =
        std::make_shared<SupportSystemParameters>();
    std::shared_ptr<SupportSystemFactory> factory_ = std::make_shared<SupportSystemFactory>();
    std::map<std::string, TestWrapper::Mode> modes_;
    std::map<std::string, std::shared_ptr<TestWrapper>> wrappers_;
    std::vector<std::string> log_;
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& line : capture_.lines) {
            if (line.type == engine::LogType::Error) {
                errors.push_back(line.message);
            }
        }
        return errors;
    }
    engine::testing::LogCapture capture_;
    int completions_ = 0;
};

TEST_F(SupportSystemTest, StartsEachWrapperWhenItsLastDependencyIsReady) {
    Entry("Alpha", true);
    Entry("Beta", true, {"Alpha"});
    Entry("Gamma", true, {"Alpha", "Beta"});
    auto registry = Build();
    // Alpha is the only entry without dependencies, so it alone starts here.
    registry->Initialize();
    EXPECT_EQ(log_, (std::vector<std::string>{"start Alpha"}));

    // Beta starts inside this call. Gamma has one of its two dependencies and goes on waiting.
    wrappers_["Alpha"]->Done();
    EXPECT_EQ(log_, (std::vector<std::string>{"start Alpha", "start Beta"}));
    EXPECT_EQ(registry->GetSystem("Gamma"), nullptr);  // created, not started

    wrappers_["Beta"]->Done();
    EXPECT_EQ(log_.back(), "start Gamma");
    EXPECT_EQ(completions_, 0);
    EXPECT_EQ(registry->GetSystem("Gamma"), nullptr);  // started, not ready

    // All three entries are essential, so the completion comes only with the last report.
    wrappers_["Gamma"]->Done();
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(registry->GetSystem("Gamma"), wrappers_["Gamma"]);
}

TEST_F(SupportSystemTest, HandsOverTheEntryRecordBeforeStarting) {
    Entry("Alpha", false);
    // Alpha was added first and therefore sits at index 0. Beta gets no record, and the expected
    // log accordingly has no params line for it.
    parameters_->Record[0].Parameters = std::make_shared<StubSupportParameters>();
    Entry("Beta", false);
    auto registry = Build();
    registry->Initialize();
    EXPECT_EQ(log_, (std::vector<std::string>{"params Alpha", "start Alpha", "start Beta"}));
}

TEST_F(SupportSystemTest, WrapperDoneInsideItsOwnStartCompletesExactlyOnce) {
    Entry("Clock", true, {}, TestWrapper::Mode::DoneInInit);
    Entry("Ads", true, {"Clock"}, TestWrapper::Mode::DoneInInit);
    auto registry = Build();
    // Clock reports while Initialize is still running, which starts Ads, which reports at once as
    // well. Despite this nesting the completion may be raised only once.
    registry->Initialize();
    EXPECT_EQ(log_, (std::vector<std::string>{"start Clock", "start Ads"}));
    EXPECT_EQ(completions_, 1);
    wrappers_["Ads"]->Done();  // a repeated report changes nothing
    // Calling the completion step directly must not raise the event a second time either.
    registry->OnAllEssentialSystemsInitialized();
    EXPECT_EQ(completions_, 1);
}

TEST_F(SupportSystemTest, WithoutEssentialWrappersCompletesAtTheEndOfInitialize) {
    Entry("Alpha", false);
    auto registry = Build();
    registry->Initialize();
    // Alpha has started but not reported. Being non-essential it does not delay the completion,
    // and GetSystem still returns null for it.
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(registry->GetSystem("Alpha"), nullptr);
}

TEST_F(SupportSystemTest, UnknownNameIsAnError) {
    Entry("Alpha", false);
    auto registry = Build();
    registry->Initialize();
    // The inner handler checks the text and throws again, so that EXPECT_THROW can check the type
    // as well.
    EXPECT_THROW(
        {
            try {
                registry->GetSystem("Missing");
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "[SupportSystem] There is no system registered as Missing");
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(SupportSystemTest, CyclesAreConfigurationErrors) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::vector<std::string>>> entries;
        const char* message;
    };
    // In the last case Root could start, but Alpha and Beta wait for each other. The message names
    // these two and leaves Root out.
    const std::vector<Case> cases = {
        {"empty list",
         {},
         "[Support System] Cyclic dependency detected. There is no starting point!"},
        {"no starting point",
         {{"Alpha", {"Beta"}}, {"Beta", {"Alpha"}}},
         "[Support System] Cyclic dependency detected. There is no starting point!"},
        {"cycle beside a starting point",
         {{"Root", {}}, {"Alpha", {"Beta"}}, {"Beta", {"Alpha", "Root"}}},
         "[Support System] Cyclic dependency detected between: Alpha, Beta"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the list and the log are emptied. The factory keeps its
        // registrations, which Entry allows for.
        parameters_->Record.clear();
        log_.clear();
        for (const auto& [name, deps] : c.entries) {
            Entry(name, true, deps);
        }
        // Building succeeds even with a cycle; the error comes from Initialize.
        auto registry = Build();
        try {
            registry->Initialize();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        // Holds for the Root case too, so the cycle check runs before the first start.
        EXPECT_TRUE(log_.empty());  // nothing was started
    }
}

TEST_F(SupportSystemTest, DependencyOnAnUnlistedWrapperFailsWhenTheRegistryIsBuilt) {
    Entry("Alpha", true, {"Remote"});
    try {
        // Create itself refuses the list, so this mistake shows before Initialize is called.
        SupportSystem::Create(parameters_, factory_);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "[Support System] Alpha depends on Remote, which is not a registered support "
                     "system");
    }
}

TEST_F(SupportSystemTest, EntryErrorsNameTheEntry) {
    Entry("Alpha", false);
    // Ghost is listed but has no creator in the factory. It stands after the valid Alpha, so the
    // empty log below shows that a bad entry stops the launch before any earlier one starts.
    parameters_->Record.push_back(SystemEntry{"Ghost", "Test", "", false, {}, nullptr});
    auto registry = Build();
    try {
        registry->Initialize();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Support system Test.Ghost is invalid");
    }
    EXPECT_TRUE(log_.empty());

    // A default entry has no type name and ends in an ArgumentException.
    parameters_->Record = {SystemEntry{}};
    EXPECT_THROW(Build()->Initialize(), ArgumentException);

    parameters_->Record.clear();
    Entry("Alpha", false);
    // Entry registers the creator only once, so the duplicate exists in the list alone and it is
    // the list that is refused.
    Entry("Alpha", false);
    EXPECT_THROW(Build()->Initialize(), std::invalid_argument);
}

TEST_F(SupportSystemTest, WrapperThatThrowsIsLoggedAndDoesNotHoldTheLaunch) {
    Entry("Consent", true, {}, TestWrapper::Mode::ThrowInInit);
    Entry("Analytics", true, {"Consent"});
    Entry("Clock", true);
    auto registry = Build();
    registry->Initialize();
    // Analytics has no start line because its dependency failed, while the independent Clock
    // starts as usual.
    EXPECT_EQ(log_, (std::vector<std::string>{"start Consent", "start Clock"}));
    ASSERT_EQ(Errors().size(), 2u);
    EXPECT_EQ(Errors()[0], "[Support System] Consent failed to start: no service");
    EXPECT_EQ(Errors()[1],
              "[Support System] Analytics is not started because Consent failed to start");
    // Clock is essential and still open. The failed Consent and the skipped Analytics no longer
    // count, so Clock's report alone brings the completion.
    EXPECT_EQ(completions_, 0);

    wrappers_["Clock"]->Done();
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(registry->GetSystem("Consent"), nullptr);
    EXPECT_EQ(registry->GetSystem("Analytics"), nullptr);
}

TEST_F(SupportSystemTest, RequiresItsOwnSettingsRecord) {
    EXPECT_THROW(SupportSystem::Create(nullptr, factory_), ArgumentNullException);
    // A record of another type is refused with the same exception as a missing one.
    EXPECT_THROW(SupportSystem::Create(std::make_shared<StubSupportParameters>(), factory_),
                 ArgumentNullException);
}

class StubSupportSystemTest : public ::testing::Test {
protected:
    // Settings have to be in place before Init. The caller must keep the returned pointer, so that
    // the stub lives through the frames it waits for.
    std::shared_ptr<StubSupportSystem> StubWaiting(float waitTime) {
        auto stub = std::make_shared<StubSupportSystem>();
        auto parameters = std::make_shared<StubSupportParameters>();
        parameters->WaitTime = waitTime;
        stub->SetParameters(parameters);
        stub->Init([this](ISupportSystem&) { ++done_; });
        return stub;
    }
    int done_ = 0;
};

TEST_F(StubSupportSystemTest, ReportsOnceItsWaitHasPassedInGameTime) {
    // Even a wait of zero ends in a frame and not inside Init, so done_ is still 0 after both
    // starts.
    auto zero = StubWaiting(0.0f);
    auto oneSecond = StubWaiting(1.0f);
    EXPECT_EQ(done_, 0);
    SupportSystem::OnUpdateFrame.Raise(0.5f);
    EXPECT_EQ(done_, 1);  // the zero wait, on the first frame
    // The two steps of 0.5 s add up to exactly 1.0 s, and reaching the wait is enough to report.
    SupportSystem::OnUpdateFrame.Raise(0.5f);
    EXPECT_EQ(done_, 2);
    SupportSystem::OnUpdateFrame.Raise(0.5f);
    EXPECT_EQ(done_, 2);
    // Both stubs have given up their subscription after reporting, although the test still holds
    // them.
    EXPECT_FALSE(SupportSystem::OnUpdateFrame.HasListeners());
}

TEST_F(StubSupportSystemTest, RefusesOtherRecords) {
    StubSupportSystem stub;
    try {
        stub.SetParameters(std::make_shared<SupportSystemParameters>());
        FAIL() << "no error";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find(
                      "[SupportSystem] parameterHolder is not of StubSupportParameters type!"),
                  std::string::npos);
    }
    // The refused record leaves the stub without settings, and starting it in that state is an
    // error.
    EXPECT_THROW(stub.Init([](ISupportSystem&) {}), std::invalid_argument);
}

}  // namespace
}  // namespace korvel::Commons::Support
