// The consent flow over launches: asked once under consent law, then taken
// from the stored switches; given by default outside it unless refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "commons/Exceptions/ArgumentException.h"
#include "commons/att/AppTrackingConsentSupportSystem.h"
#include "commons/gdpr/ConsentStore.h"
#include "commons/gdpr/GdprConsentSupportSystem.h"
#include "commons/gdpr/SimpleGDPRConsentAdapter.h"

namespace korvel::Commons::Gdpr {
namespace {

// Stands in for the player. It keeps the model and the closing callback, so a test can flip
// switches and close the dialog when it likes.
class FakeDialog final : public IGdprConsentDialog {
public:
    // The count goes up even when the dialog reports itself unavailable. The model is kept as a
    // plain pointer to the caller's object, so the launched system must stay alive while a test
    // uses it.
    bool Show(ConsentDialogModel& model, std::function<void()> onClosed) override {
        ++shown;
        this->model = &model;
        close = std::move(onClosed);
        return available;
    }
    bool available = true;
    int shown = 0;
    ConsentDialogModel* model = nullptr;
    std::function<void()> close;
};

class GdprConsentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The seed and the test name give each test a folder of its own. It is emptied first, in
        // case an aborted run left a consent file behind.
        dir_ = std::filesystem::temp_directory_path() /
               ("plovets_consent_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        // The consent is static and would otherwise carry over from the previous test in the same
        // process.
        GdprConsentSupportSystem::ResetConsent();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // One launch: the service starts and reports (or waits for the dialog).
    std::unique_ptr<GdprConsentSupportSystem> Launch(
        bool lawApplies, std::shared_ptr<FakeDialog> dialog, int* done,
        std::optional<bool> answeredBeforehand = std::nullopt) {
        // The system calls this factory to get its adapter. The lambda holds the fixture's this
        // pointer, so a launched system must not outlive the test.
        auto system = std::make_unique<GdprConsentSupportSystem>(
            [this, lawApplies, dialog, answeredBeforehand](
                const GdprSupportSystemParameters& parameters) {
                // Every launch opens a new ConsentStore over the same file, so an answer can pass
                // from one launch to the next only through the disk.
                return std::make_unique<SimpleGDPRConsentAdapter>(
                    std::make_shared<ConsentStore>(dir_ / ConsentStore::FileName), dialog,
                    lawApplies, parameters.PolicyLinks, answeredBeforehand);
            });
        auto parameters = std::make_shared<GdprSupportSystemParameters>();
        parameters->PolicyLinks = {"a", "b", "c", "d", "e", "f", "g"};
        system->SetParameters(parameters);
        // The counter is captured as a pointer and may be raised long after Launch returns, when
        // the dialog closes. It has to live as long as the dialog can still report.
        system->Init([done](Support::ISupportSystem&) { ++*done; });
        return system;
    }

    std::filesystem::path dir_;
};

// Names the order of the four flags, which the expectations below rely on: law applies, ads,
// analytics, age.
GdprConsent Consent(bool applicable, bool ads, bool analytics, bool age) {
    return {applicable, ads, analytics, age};
}

TEST_F(GdprConsentTest, UnderConsentLawTheDialogAsksOnceAndItsAnswerIsKept) {
    auto dialog = std::make_shared<FakeDialog>();
    int done = 0;
    // Held in a variable because the dialog's model pointer is used further down.
    auto first = Launch(true, dialog, &done);
    ASSERT_EQ(dialog->shown, 1);
    EXPECT_EQ(done, 0);
    const auto& sections = dialog->model->Sections();
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].id, "GdprAds");
    EXPECT_EQ(sections[1].id, "GdprAnalytics");
    EXPECT_EQ(sections[2].id, "GdprAge");
    EXPECT_EQ(dialog->model->PolicyLinks().size(), 7u);
    // All required statements start out accepted, so an untouched dialog can be closed right away.
    EXPECT_TRUE(dialog->model->CanClose());

    // The age statement must be accepted before the dialog can close.
    dialog->model->Toggle("GdprAge", false);
    EXPECT_FALSE(dialog->model->CanClose());
    // The callback refuses to finish while the model cannot close: no report is made, and the same
    // callback works later once the age switch is back on.
    dialog->close();
    EXPECT_EQ(done, 0);
    dialog->model->Toggle("GdprAge", true);
    dialog->model->Toggle("GdprAnalytics", false);
    dialog->close();
    EXPECT_EQ(done, 1);
    // Only analytics was switched off. Ads kept its initial yes, which gives true, true, false,
    // true.
    EXPECT_EQ(GdprConsentSupportSystem::GdprConsent(), Consent(true, true, false, true));

    // Next launch: no dialog, the same answer.
    GdprConsentSupportSystem::ResetConsent();
    // The static consent was reset just before, so the matching answer below must have been read
    // from the file. The counter is shared by the launches and reaches 2.
    auto second = Launch(true, dialog, &done);
    EXPECT_EQ(dialog->shown, 1);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(GdprConsentSupportSystem::GdprConsent(), Consent(true, true, false, true));

    // Outside consent law the refusal still holds.
    auto third = Launch(false, dialog, &done);
    // Only the first flag follows the changed law. The stored no for analytics outweighs the yes
    // that a fresh install would get here.
    EXPECT_EQ(GdprConsentSupportSystem::GdprConsent(), Consent(false, true, false, true));
}

TEST_F(GdprConsentTest, OutsideConsentLawAFreshInstallGivesEveryConsentWithoutADialog) {
    auto dialog = std::make_shared<FakeDialog>();
    int done = 0;
    auto system = Launch(false, dialog, &done);
    EXPECT_EQ(dialog->shown, 0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(GdprConsentSupportSystem::GdprConsent(), Consent(false, true, true, true));
}

TEST_F(GdprConsentTest, WithoutADialogNothingIsGivenAndTheQuestionStaysOpen) {
    auto dialog = std::make_shared<FakeDialog>();
    dialog->available = false;
    int done = 0;
    auto system = Launch(true, dialog, &done);
    EXPECT_EQ(done, 1);
    // The report still comes at once, so the start of the game is not held up, but every consent
    // is withheld, the age statement included.
    EXPECT_EQ(GdprConsentSupportSystem::GdprConsent(), Consent(true, false, false, false));
    dialog->available = true;
    auto next = Launch(true, dialog, &done);
    // The failed attempt counted as the first showing. The second one proves that no answer was
    // stored for it.
    EXPECT_EQ(dialog->shown, 2);
}

TEST_F(GdprConsentTest, AnAnswerGivenBeforehandStandsOnlyForAQuestionNeverAnswered) {
    auto dialog = std::make_shared<FakeDialog>();
    int done = 0;
    // Scripted runs answer beforehand: no dialog, and the answer is stored.
    for (const bool allow : {true, false}) {
        SCOPED_TRACE(allow);
        // Each round starts as a fresh install. Without this the yes of the first round would be
        // kept and the no of the second ignored.
        std::filesystem::remove_all(dir_);
        auto system = Launch(true, dialog, &done, allow);
        EXPECT_EQ(dialog->shown, 0);
        // The answer given beforehand decides ads and analytics alike, while the age statement
        // counts as accepted in both rounds.
        EXPECT_EQ(GdprConsentSupportSystem::GdprConsent(), Consent(true, allow, allow, true));
        ConsentStore stored(dir_ / ConsentStore::FileName);
        // Read through a separate store, so the mark must be in the file. The default of -1 would
        // show a missing key.
        EXPECT_EQ(stored.GetInt("GdprHasShown", -1), 1);
    }
    EXPECT_EQ(done, 2);
    // The player's own answer is never replaced by one given beforehand.
    auto refused = Launch(true, dialog, &done, true);
    // The last round left a stored no in the folder. The yes passed to this launch must lose
    // against it.
    EXPECT_EQ(GdprConsentSupportSystem::GdprConsent(), Consent(true, false, false, true));
}

TEST_F(GdprConsentTest, ABrokenConsentFileIsNamedAndCountsAsNeverAnswered) {
    // An output stream creates a file but not its folder, and SetUp has just removed that.
    std::filesystem::create_directories(dir_);
    // Three kinds of damage: text that is not complete JSON, a switch with a number where a state
    // belongs, and a list in place of the preferences object.
    const struct {
        const char* text;
    } cases[] = {{"{"}, {R"({"switches": {"GdprAds": 7}})"}, {R"({"preferences": []})"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::ofstream(dir_ / ConsentStore::FileName, std::ios::trunc) << c.text;
        ConsentStore store(dir_ / ConsentStore::FileName);
        EXPECT_EQ(store.GetState("GdprAds"), ConsentState::Unknown);
        EXPECT_EQ(store.GetInt("GdprHasShown", -1), -1);
        // Reading never rewrote the file.
        std::ifstream in(dir_ / ConsentStore::FileName);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(text, c.text);
    }
}

TEST(AppTrackingConsentTest, ReportsAtOnceAndNeedsItsSettings) {
    using Support::Att::iOSATT::AppTrackingConsentSupportSystem;
    using Support::Att::iOSATT::AppTrackingConsentSupportSystemParameters;
    AppTrackingConsentSupportSystem system;
    EXPECT_THROW(system.SetParameters(nullptr), ArgumentException);
    auto parameters = std::make_shared<AppTrackingConsentSupportSystemParameters>();
    parameters->ControllerTemplate = "";
    system.SetParameters(parameters);
    EXPECT_THROW(system.Init([](Support::ISupportSystem&) {}), std::runtime_error);
    // The system shares this object, so the change reaches it without another SetParameters, and
    // Init can be tried again after having thrown.
    parameters->ControllerTemplate = "ContextScreenManager";
    int done = 0;
    system.Init([&](Support::ISupportSystem&) { ++done; });
    EXPECT_EQ(done, 1);
    ASSERT_NE(system.Manager(), nullptr);
    // Later events from the manager must not report again: the one report was made inside Init.
    system.Manager()->OnTrackingSent();
    system.Manager()->OnApplicationFocus(true);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace korvel::Commons::Gdpr
