// The launch screen and its bar: the 17 steps, the end on the frame after
// the services are ready, a completion that comes before the screen
// listens, and the minimum display time.
#include <gtest/gtest.h>

#include "commons/sorbel/SorbelFixture.h"
#include "game/UI/Launch/LaunchScreen.h"
#include "game/UI/Launch/LaunchView.h"
#include "game/UI/Templates/UiTemplates.h"
#include "game/UI/Theme/UiTheme.h"

namespace korvel::Plovets::UI::Launch {
namespace {

using korvel::Commons::Sorbel::UiElementTemplate;

// The launch screen element is built on the framework fixture and its bar is mostly driven by
// hand, by passing chosen seconds to LaunchScreenTransition::Step. LaunchView opens the element
// and learns that the services are done, either by a direct call or from a SupportSystem. That
// signal alone ends nothing: a later bar step picks it up, fills the bar, closes the element and
// runs the callback counted in completions. A test calls Build() first, then Open() on the view,
// and Bar() only after that, since it reads the live instance.
class LaunchScreenTest : public korvel::Commons::Sorbel::testing::SorbelFixture {
protected:
    // The shipped launch screen template on the settings of the framework tests.
    void Build(float minimumSeconds = 0.0f,
               korvel::Commons::Support::SupportSystem* support = nullptr) {
        auto theme = std::make_shared<UiTheme>(UiTheme::Load(
            std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings" / "UiTheme.json"));
        // Overrides the loaded timing before the templates receive the theme, so the tests do not
        // depend on the values in the settings file.
        theme->Motion.LaunchBarStepSeconds = kStep;
        theme->Motion.LaunchMinimumSeconds = minimumSeconds;
        templates = std::make_shared<Templates::UiTemplates>(theme, nullptr);
        auto settings = Settings();
        UiElementTemplate launch;
        launch.Name = "LaunchScreen";
        launch.DefaultLayer = "Popups";
        launch.Template = "LaunchScreen";
        launch.Build = templates->Element("LaunchScreen");
        settings.Elements.push_back(launch);
        // On failure this leaves Build() before the view is created. The assertion is allowed here
        // because the function returns void.
        ASSERT_TRUE(root.Initialize(settings).IsSuccess());
        // With a null support system nothing signals the view by itself, and the test calls
        // OnSupportSystemInitializationCompleted() directly.
        view = std::make_unique<LaunchView>(root, support, [this] { ++completions; });
    }
    LaunchScreenTransition& Bar() {
        auto* screen =
            dynamic_cast<LaunchScreen*>(root.ElementRegistry()->Instances("LaunchScreen").at(0));
        return *screen->loadingAnimation;
    }

    // A quarter and its half are exact in binary floating point, so repeated steps add up without
    // rounding and the frame counts in the tests hold exactly.
    static constexpr float kStep = 0.25f;
    std::shared_ptr<Templates::UiTemplates> templates;
    std::unique_ptr<LaunchView> view;
    int completions = 0;
};

TEST_F(LaunchScreenTest, TheBarFillsInItsSeventeenStepsAndRestsFull) {
    Build();
    view->Open();
    ASSERT_TRUE(root.IsActive("LaunchScreen"));
    LaunchScreenTransition& bar = Bar();
    EXPECT_TRUE(bar.IsStarted());
    EXPECT_FLOAT_EQ(bar.Fill(), 0.0f);
    // Half a step per frame: each amount shows for two frames, the first for one.
    std::vector<float> seen;
    // Forty half steps are 5 seconds. The last amount, index 16, is reached at 16 * 0.25 = 4
    // seconds, the 32nd call, so the remaining calls check that the bar rests there.
    for (int frame = 0; frame < 40; ++frame) {
        bar.Step(kStep / 2);
        // Records changes only, and after stepping, so the initial 0 is not in the list. The
        // comparison with the table is exact.
        if (seen.empty() || seen.back() != bar.Fill()) {
            seen.push_back(bar.Fill());
        }
    }
    const std::vector<float> steps(LaunchScreenTransition::filledAmounts.begin(),
                                   LaunchScreenTransition::filledAmounts.end());
    EXPECT_EQ(seen, steps);
    // Resting on the last amount is not the same as being finished; without the services' signal
    // the screen stays open.
    EXPECT_EQ(bar.CurrentIndex(), 16);
    EXPECT_FALSE(bar.IsFinished());
    EXPECT_TRUE(root.IsActive("LaunchScreen"));
    EXPECT_EQ(completions, 0);

    // Services done after every step: full until then, closed on the next frame.
    view->OnSupportSystemInitializationCompleted();
    EXPECT_TRUE(root.IsActive("LaunchScreen"));
    bar.Step(kStep / 2);
    EXPECT_TRUE(bar.IsFinished());
    EXPECT_FLOAT_EQ(bar.Fill(), 1.0f);
    EXPECT_FALSE(root.IsActive("LaunchScreen", std::nullopt, true));
    EXPECT_EQ(completions, 1);
    // A step after the end must not run the callback a second time.
    bar.Step(kStep);
    EXPECT_EQ(completions, 1);
}

TEST_F(LaunchScreenTest, ServicesDoneBeforeTheFirstStepShowTheFirstAmountThenEnd) {
    Build();
    view->Open();
    LaunchScreenTransition& bar = Bar();
    bar.Step(kStep / 2);
    EXPECT_FLOAT_EQ(bar.Fill(), 0.061f);
    view->OnSupportSystemInitializationCompleted();
    bar.Step(kStep / 2);
    // The bar jumps from its first amount straight to full, skipping the amounts between.
    EXPECT_FLOAT_EQ(bar.Fill(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(root.IsActive("LaunchScreen"));
}

TEST_F(LaunchScreenTest, ACompletionBeforeTheScreenListensStillEndsTheBar) {
    Build();
    // No launch screen is open yet, so the view has to remember the signal until Open().
    view->OnSupportSystemInitializationCompleted();
    view->Open();
    LaunchScreenTransition& bar = Bar();
    bar.Step(kStep / 2);
    EXPECT_TRUE(bar.IsFinished());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(root.IsActive("LaunchScreen"));
}

TEST_F(LaunchScreenTest, TheRealFramesDriveTheBar) {
    Build();
    view->OnSupportSystemInitializationCompleted();
    view->Open();
    // This is the fixture's Step, which runs frames; here the test never steps the bar itself.
    Step(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(root.IsActive("LaunchScreen"));
}

TEST_F(LaunchScreenTest, AMinimumDisplayTimeKeepsTheBarFillingUntilItIsOver) {
    Build(1.0f);
    view->OnSupportSystemInitializationCompleted();
    view->Open();
    LaunchScreenTransition& bar = Bar();
    // Whole steps of 0.25 seconds move the index to 1, 2, 3 and 4. After the fourth exactly 1.0
    // second has passed and the bar is still unfinished; the fifth call ends it, although the
    // services were done from the start.
    for (int frame = 0; frame < 4; ++frame) {
        bar.Step(kStep);
        EXPECT_FALSE(bar.IsFinished()) << frame;
        EXPECT_EQ(bar.CurrentIndex(), frame + 1);
    }
    bar.Step(kStep);
    EXPECT_TRUE(bar.IsFinished());
    EXPECT_EQ(completions, 1);
}

// An essential service that is ready as soon as it starts.
class ReadyService final : public korvel::Commons::Support::ISupportSystem {
public:
    void SetParameters(const std::shared_ptr<korvel::Commons::ISystemParameters>&) override {}
    // Reports done inside Init itself, so Initialize() on the registry completes before it
    // returns.
    void Init(OnDone onDone) override { onDone(*this); }
};

// A registry whose one service is ready at once.
std::unique_ptr<korvel::Commons::Support::SupportSystem> ReadyRegistry() {
    auto parameters = std::make_shared<korvel::Commons::Support::SupportSystemParameters>();
    korvel::Commons::Support::SystemEntry entry;
    entry.TypeName = "ReadyService";
    entry.NameSpace = "Test";
    entry.IsEssentialToLaunch = true;
    parameters->Record.push_back(entry);
    auto factory = std::make_shared<korvel::Commons::Support::SupportSystemFactory>();
    // The key is the entry's NameSpace and TypeName joined by a dot, and the two have to match for
    // the service to be created.
    factory->Register("Test.ReadyService", "", [] { return std::make_shared<ReadyService>(); });
    auto registry = korvel::Commons::Support::SupportSystem::Create(parameters, factory);
    // The game's own listener, which is always there first.
    registry->OnInitializationCompleted().Subscribe([] {});
    return registry;
}

TEST_F(LaunchScreenTest, TheViewHearsTheRegistryAndOnceOnly) {
    auto registry = ReadyRegistry();
    Build(0.0f, registry.get());
    view->Open();
    // The registry completes while the view is listening, and the test never signals the view
    // itself.
    registry->Initialize();
    Bar().Step(kStep / 2);
    EXPECT_EQ(completions, 1);
    // The one listener left is the registry helper's own, so the view has dropped its
    // subscription.
    EXPECT_EQ(registry->OnInitializationCompleted().ListenerCount(), 1u);
}

TEST_F(LaunchScreenTest, ARegistryThatCompletedBeforeTheViewWasBuiltCountsAsDone) {
    auto registry = ReadyRegistry();
    registry->Initialize();
    // The completion event has already fired before the view exists, so subscribing alone would
    // never end the bar; the view has to take the registry's finished state into account.
    ASSERT_TRUE(registry->HasCompleted());
    Build(0.0f, registry.get());
    view->Open();
    Bar().Step(kStep / 2);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace korvel::Plovets::UI::Launch
