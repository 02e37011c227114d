// Section rewards: a completed section pays its currencies (skipping empty
// amounts) and its infinite lives at once, and a remote text replaces a
// section's rewards as a whole.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/support/EngineFixture.h"
#include "game/Metagame/Bookstore/BookstoreSectionsLoader.h"
#include "game/Metagame/SectionRewards/SectionRewardSystem.h"

#include "tests/game/support/RecordingLives.h"

namespace korvel::Plovets::Metagame {
namespace {

using Lives = game_test::RecordingLives;

// A fake bookstore that lets a test complete a section by hand. It keeps plain pointers and owns
// none of its observers, so each has to unregister before it is destroyed. Complete walks the list
// itself, so an observer must not register or unregister from within the callback.
class Bookstore final : public ICurrentSectionProvider {
public:
    bool IsSectionCompleted(const std::string&) const override { return false; }
    void RegisterOnSectionCompletedEvent(ISectionCompletedEventObserver* o) override {
        observers.push_back(o);
    }
    void UnregisterOnSectionCompletedEvent(ISectionCompletedEventObserver* o) override {
        std::erase(observers, o);
    }
    std::shared_ptr<PlovetsMetaSection> Current() const override { return nullptr; }
    bool HasEverOpenedMeta() const override { return true; }
    void Complete(const PlovetsMetaSection& section) {
        for (auto* observer : observers) {
            observer->SectionCompleted(section);
        }
    }
    std::vector<ISectionCompletedEventObserver*> observers;
};

// Builds the smallest section data for reward tests, without tasks or items. S1 starts with an
// amount of zero ahead of real ones and gives 600 seconds of lives; S2 has three rewards in the
// same currency and no lives, so a partial replacement would show in the sum.
nlohmann::json Sections() {
    const auto section = [](const char* id, nlohmann::json currencies, int lives) {
        return nlohmann::json{{"id", id},           {"displayName", id},
                              {"isComingSoon", false}, {"freeItemSlot", ""},
                              {"nextSection", ""},  {"title", ""},
                              {"message", ""},      {"tasks", nlohmann::json::array()},
                              {"rewards", {{"currencies", currencies},
                                           {"infiniteLivesSeconds", lives}}}};
    };
    return {{"currencies", {"coin", "hammer", "goldenhammer"}},
            {"items", nlohmann::json::array()},
            {"sections",
             {section("S1",
                      {{{"currency", "coin"}, {"amount", 0}},
                       {{"currency", "coin"}, {"amount", 40}},
                       {{"currency", "hammer"}, {"amount", 2}}},
                      600),
              section("S2",
                      {{{"currency", "coin"}, {"amount", 1}},
                       {{"currency", "coin"}, {"amount", 2}},
                       {{"currency", "coin"}, {"amount", 3}}},
                      0)}}};
}

class SectionRewardSystemTest : public engine::testing::EngineFixture {
protected:
    // The sections are loaded first because Initialize is given the parameters that hold them. It
    // also registers the system with the bookstore; the currency grant and the lives system are
    // handed over afterwards, still before any section completes.
    SectionRewardSystemTest() {
        parameters_->Sections = BookstoreSectionsLoader::Read(Sections(), "sections.json");
        parameters_->MaxRewardCountToDisplay = 3;
        rewards_->Initialize(parameters_, nullptr, bookstore_);
        // Grants are summed by currency, so a test sees what the player gained in total and not
        // the single payments.
        rewards_->SetCurrencyGrant(
            [this](const std::string& id, int amount) { granted_[id] += amount; });
        rewards_->SetPlayerLivesSystem(lives_);
    }
    const PlovetsMetaSection& Section(const char* id) const {
        return *parameters_->Sections->Find(id);
    }

    std::shared_ptr<SectionRewardSystemParameters> parameters_ =
        std::make_shared<SectionRewardSystemParameters>();
    std::shared_ptr<Bookstore> bookstore_ = std::make_shared<Bookstore>();
    std::shared_ptr<Lives> lives_ = std::make_shared<Lives>();
    // Declared after the bookstore and the lives, so it is destroyed before them and can still
    // unregister from a living bookstore.
    std::shared_ptr<SectionRewardSystem> rewards_ = SectionRewardSystem::Create();
    std::map<std::string, int> granted_;
};

// S1 is completed twice to show that its lives are added, 600 and then 1200, instead of being set.
// S2, whose duration is 0, then leaves the total where it was.
TEST_F(SectionRewardSystemTest, ACompletedSectionPaysItsRewardsAtOnce) {
    ASSERT_EQ(bookstore_->observers.size(), 1U) << "listens to completions";
    bookstore_->Complete(Section("S1"));
    EXPECT_EQ(granted_, (std::map<std::string, int>{{"coin", 40}, {"hammer", 2}}))
        << "the empty amount is skipped, the next still paid";
    EXPECT_EQ(lives_->infiniteSeconds, 600);
    bookstore_->Complete(Section("S1"));
    EXPECT_EQ(lives_->infiniteSeconds, 1200) << "infinite lives add up";
    bookstore_->Complete(Section("S2"));
    EXPECT_EQ(lives_->infiniteSeconds, 1200) << "no lives without a duration";
    EXPECT_EQ(rewards_->MaxRewardCountToDisplay(), 3);

    // Letting go of the fixture's pointer is enough to destroy the system, so registering with the
    // bookstore must not keep it alive.
    rewards_.reset();
    EXPECT_TRUE(bookstore_->observers.empty()) << "unregisters when it goes";
}

// If remote rewards were added to the authored ones, S2 would pay 1 + 2 + 3 + 9 = 15 coins; the
// expected 9 shows that the old list is gone. The entry for an unknown section is passed over
// without spooling the one before it.
TEST_F(SectionRewardSystemTest, RemoteRewardsReplaceASectionsRewardsWhole) {
    rewards_->UpdateParametersWithRemoteData(R"({"data":[
        {"sectionId":"S2","currencyRewards":[{"currencyType":"goldenhammer","amount":1},
                                             {"currencyType":"coin","amount":9}],
         "infiniteLivesDuration":60},
        {"sectionId":"nowhere","currencyRewards":[],"infiniteLivesDuration":5}]})");
    bookstore_->Complete(Section("S2"));
    EXPECT_EQ(granted_, (std::map<std::string, int>{{"goldenhammer", 1}, {"coin", 9}}))
        << "exactly the two remote rewards, not the three authored";
    EXPECT_EQ(lives_->infiniteSeconds, 60);

    // An empty text, broken JSON and a currency the bookstore does not list are refused alike. The
    // last one also carries a duration of 1, so the 600 still in place shows that a refused entry
    // is not applied in part.
    for (const char* text :
         {"", "{oops", R"({"data":[{"sectionId":"S1","currencyRewards":[
            {"currencyType":"gems","amount":5}],"infiniteLivesDuration":1}]})"}) {
        SCOPED_TRACE(text);
        rewards_->RemoteUpdate(text);
        // The authored list keeps its three entries, the one with amount zero included: empty
        // amounts are passed over when paying, not removed from the data.
        EXPECT_EQ(Section("S1").Rewards.currencyRewards.size(), 3U);
        EXPECT_EQ(Section("S1").Rewards.infiniteLivesDuration, 600);
    }
}

}  // namespace
}  // namespace korvel::Plovets::Metagame
