// The tasks panel and the section-complete panel as the shipped templates draw them, on the
// framework's test settings: two rows at most (more made when a later opening needs them), a
// coming-soon section without progress or rows, a refused purchase's message; the reward
// slots of a completed section (none for an amount of 0, infinite lives as minutes and
// seconds) and the rewards that fly from them; a section-complete panel that cannot open
// lets whoever waits for it go on.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "commons/sorbel/SorbelFixture.h"
#include "game/UI/Elements/SectionComplete/SectionCompletePanel.h"
#include "game/UI/Elements/Tasks/TasksPanel.h"
#include "game/UI/Templates/UiTemplates.h"
#include "game/UI/Theme/UiTheme.h"
#include "game/UI/Views/SectionCompletePanelView.h"

namespace korvel::Plovets::UI {
namespace {

using korvel::Commons::Sorbel::UiElementTemplate;
using Elements::SectionComplete::SectionCompletePanel;
using Elements::SectionComplete::SectionCompletePanelProperty;
using Elements::Tasks::TasksPanel;
using Elements::Tasks::TasksPanelProperty;

// Opens the two panels by id with a property object and compares their texts, active flags and
// rows with what the property holds. The property carries traffic both ways: the test fills in
// data and callbacks before the open, the panel calls its commands, and the test triggers events
// on it that the open panel answers. Build has to run before any open, because it loads the theme,
// makes the templates and initializes the root. Tests keep their own pointer to the property, so
// they can change it between openings.
class TasksAndSectionPanelsTest : public korvel::Commons::Sorbel::testing::SorbelFixture {
protected:
    // Passing false leaves the section panel out of the settings, so its id is unknown to the root
    // and opening it fails.
    void Build(bool withSectionPanel = true) {
        auto theme = std::make_shared<UiTheme>(UiTheme::Load(
            std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings" / "UiTheme.json"));
        // Held by the fixture, so the templates live for the whole test and not just until the
        // settings are filled.
        templates = std::make_shared<Templates::UiTemplates>(theme, nullptr);
        auto settings = Settings();
        for (const char* name : {"TasksPanel", "SectionCompletePanel"}) {
            if (!withSectionPanel && std::string(name) == "SectionCompletePanel")
                continue;
            UiElementTemplate element;
            element.Name = name;
            element.DefaultLayer = "Popups";
            element.Template = name;
            // One name serves as element id, template name and key for the builder, so the three
            // have to match.
            element.Build = templates->Element(name);
            settings.Elements.push_back(element);
        }
        ASSERT_TRUE(root.Initialize(settings).IsSuccess());
    }
    // T must be the class that the id's template builds, since the result of the cast is
    // dereferenced as it is. Moving the property gives away only this copy of the pointer; the
    // caller's copy still reaches the same object.
    template <class T>
    T& OpenOf(const char* id, std::shared_ptr<korvel::Commons::Sorbel::IUiProperty> property) {
        auto opened = root.Open(id, std::move(property));
        EXPECT_TRUE(opened.IsSuccess());
        return *dynamic_cast<T*>(opened.value());
    }
    // The cost is in hammers and the name derives from the id: "b" gives "Task b".
    static std::shared_ptr<Metagame::Task> MakeTask(const std::string& id, int cost) {
        korvel::Commons::MultipleCurrencySystem::Currency hammer;
        hammer.currencyId = "hammer";
        return std::make_shared<Metagame::Task>(id, "Task " + id, hammer, cost);
    }
    // Counts a row only if it exists and its own object is active, so a row that is hidden rather
    // than removed is left out.
    static int ShownRows(const TasksPanel& panel) {
        int shown = 0;
        for (const auto& row : panel.TaskIndicators())
            shown += row && row->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }

    std::shared_ptr<Templates::UiTemplates> templates;
};

TEST_F(TasksAndSectionPanelsTest, TheTasksPanelShowsTwoRowsAtMostAndAComingSoonSectionNone) {
    Build();
    auto property = std::make_shared<TasksPanelProperty>();
    property->SectionName = "The Front Room";
    // Three tasks for two rows: "a" and "b" are drawn, "c" is not.
    property->ActiveTasks = {MakeTask("a", 1), MakeTask("b", 5), MakeTask("c", 2)};
    property->CompletedTaskCount = 2;
    property->TotalTaskCount = 5;
    // With a limit of 2, "a" at cost 1 is affordable and "b" at cost 5 is not, so the second row
    // must show its missing-currency button.
    property->CanAfford = [](const Metagame::Task& task) { return task.Cost() <= 2; };
    std::vector<std::string> bought;
    property->OnCompleteTaskCommand = [&bought](const std::shared_ptr<Metagame::Task>& task) {
        bought.push_back(task->ID());
    };
    auto& panel = OpenOf<TasksPanel>("TasksPanel", property);
    EXPECT_EQ(panel.progressText->text(), "2/5");
    // The fill is completed over total: 2 / 5 = 0.4.
    EXPECT_FLOAT_EQ(panel.progressFillSlider->value(), 0.4f);
    ASSERT_EQ(panel.TaskIndicators().size(), 2U);
    EXPECT_EQ(ShownRows(panel), 2);
    auto& second = *panel.TaskIndicators()[1].Get();
    EXPECT_EQ(second.taskNameText->text(), "Task b");
    for (const auto& cost : second.costTexts)
        EXPECT_EQ(cost->text(), "5");
    EXPECT_FALSE(second.completeButton->activeSelf());
    EXPECT_TRUE(second.missingCurrencyCompleteButton->activeSelf());
    // The command goes through although the row shows the missing-currency button. The row does
    // not filter by price; it passes the task on and leaves the refusal to the receiver.
    second.CompleteTaskCommand();
    EXPECT_EQ(bought, std::vector<std::string>{"b"}) << "the panel's presenter says why";
    // Plays the receiver's part: the refusal travels back through the property, and the open panel
    // shows its text.
    property->TriggerCompleteTaskFailed("Play levels to earn hammers");
    EXPECT_EQ(panel.notificationMsgTxt->text(), "Play levels to earn hammers");
    EXPECT_TRUE(panel.notificationMsgTxt->gameObject().activeSelf());
    ASSERT_TRUE(root.Close("TasksPanel").IsSuccess());
    // Gives the close a few frames before the same id is opened again.
    Step(5);

    // A coming-soon section: its name is a placeholder, and no progress or rows show.
    property->hasNoTasks = true;
    // The property still holds the old section name and the three tasks, so the flag alone has to
    // hide them.
    auto& soon = OpenOf<TasksPanel>("TasksPanel", property);
    EXPECT_EQ(soon.sectionNameText->text(), "Future Section Here");
    EXPECT_FALSE(soon.progressBarGo->activeSelf());
    EXPECT_FALSE(soon.content->activeSelf());
    EXPECT_TRUE(soon.noTasksObject->activeSelf());
    ASSERT_TRUE(root.Close("TasksPanel").IsSuccess());
    Step(5);

    // Tasks again: one available task shows one row.
    property->hasNoTasks = false;
    property->ActiveTasks = {MakeTask("d", 1)};
    auto& again = OpenOf<TasksPanel>("TasksPanel", property);
    EXPECT_TRUE(again.content->activeSelf());
    EXPECT_FALSE(again.noTasksObject->activeSelf());
    // The placeholder was only drawn and never written into the property, so the real name comes
    // back.
    EXPECT_EQ(again.sectionNameText->text(), "The Front Room");
    // The first opening filled two rows; with one task left, a second one must not stay visible.
    EXPECT_EQ(ShownRows(again), 1);
    // The refusal message from the first opening must not carry over to a new one.
    EXPECT_FALSE(again.notificationMsgTxt->gameObject().activeSelf());
}

TEST_F(TasksAndSectionPanelsTest, TheSectionPanelShowsOneSlotPerRewardAndFliesThemFromTheSlots) {
    Build();
    auto property = std::make_shared<SectionCompletePanelProperty>();
    // Sets how many slots the panel makes, not how many it shows: four exist below, and three are
    // active.
    property->MaxSectionRewardCount = 4;
    property->TitleText = "Pull up a chair";
    korvel::Commons::MultipleCurrencySystem::Currency coin, gem, golden;
    coin.currencyId = "coin";
    gem.currencyId = "gem";
    golden.currencyId = "goldenhammer";
    // The gem's 0 gets no slot, and the 900 seconds of infinite lives add one after the
    // currencies, as 900 / 60 = 15 minutes, "15:00". The slots therefore read 150, 1, 15:00.
    property->Rewards.currencyRewards = {{coin, 150}, {gem, 0}, {golden, 1}};
    property->Rewards.infiniteLivesDuration = 900;
    auto& panel = OpenOf<SectionCompletePanel>("SectionCompletePanel", property);
    EXPECT_EQ(panel.titleText->text(), "Pull up a chair");
    ASSERT_EQ(panel.RewardContainers().size(), 4U);
    std::vector<std::string> amounts;
    for (const auto& slot : panel.RewardContainers()) {
        if (slot->gameObject().activeSelf())
            amounts.push_back(slot->amountText->text());
    }
    EXPECT_EQ(amounts, (std::vector<std::string>{"150", "1", "15:00"}));

    // The open panel answers the trigger with one entry per visible slot, in slot order.
    const auto flying = property->TriggerGetSectionRewards();
    ASSERT_EQ(flying.size(), 3U);
    using Feedback::PoolableUIType;
    EXPECT_EQ(flying[0].type, PoolableUIType::Coin);
    EXPECT_EQ(flying[0].amount, 150);
    EXPECT_EQ(flying[1].type, PoolableUIType::GoldenHammer);
    EXPECT_EQ(flying[2].type, PoolableUIType::InfiniteLife);
    // The flying amount for infinite lives is 1, not the 900 seconds of the duration.
    EXPECT_EQ(flying[2].amount, 1);
    // Entry i must start at slot i. The skipped gem leaves no gap, so the golden hammer flies from
    // slot 1. The z of the slot is flattened to 0.
    for (std::size_t i = 0; i < flying.size(); ++i) {
        const engine::Vector3 slot = panel.RewardContainers()[i]->transform().position();
        EXPECT_EQ(flying[i].spawnPos, engine::Vector3(slot.x, slot.y, 0.0f)) << i;
    }
    ASSERT_TRUE(root.Close("SectionCompletePanel").IsSuccess());
    Step(5);
    // The property outlives the panel here, but a closed panel no longer answers its trigger.
    EXPECT_TRUE(property->TriggerGetSectionRewards().empty()) << "nothing once closed";
}

TEST_F(TasksAndSectionPanelsTest, ASectionPanelThatCannotOpenLetsTheWaitGoOnAtOnce) {
    Build(false);
    Views::SectionCompletePanelView view(root, nullptr, {});
    int closed = 0;
    // The callback has run by the time this call returns, since the count is checked without
    // stepping any frames.
    view.OpenSectionCompletePanel([&closed] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(root.IsActive("SectionCompletePanel"));
    // The waiting callback was used up by the failed open, so a later close must not call it
    // again.
    view.CloseSectionCompletePanelCommand();
    EXPECT_EQ(closed, 1) << "once only";
}

}  // namespace
}  // namespace korvel::Plovets::UI
