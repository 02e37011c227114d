// Developer values start from their definitions, change live with an announcement, and a
// value nobody defined is an error naming it.
#include "game/Infrastructure/Developer/DebugSettingSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/serialization/JsonFieldReader.h"

namespace {

using korvel::Plovets::Infrastructure::DebugSettingSystem;
using korvel::Plovets::Infrastructure::DebugSettingSystemParameters;
using korvel::Plovets::Infrastructure::DebugSettingType;

// Checks the developer values in three situations: as shipped, after a change, and with missing or
// repeated definitions. Shipped reads the real JSON into a new record on each call, so a test may
// alter its copy without affecting another. Create turns the definitions into current values, and
// updates move only those and raise static events that the tests subscribe to.
std::shared_ptr<DebugSettingSystemParameters> Shipped() {
    return std::make_shared<DebugSettingSystemParameters>(
        engine::JsonFieldReader::LoadFile<DebugSettingSystemParameters>(
            std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings" /
                "DebugSettingSystemParameters.json",
            "Settings", engine::MissingFieldPolicy::Reject));
}

// Walks the enum's own name table, so a newly added enumerator without a shipped definition fails
// here under its name.
TEST(DebugSettingSystemTest, TheShippedDefinitionsCoverEveryValueOfItsKind) {
    auto system = DebugSettingSystem::Create(Shipped());
    // The switches are listed by hand, and every type outside this list is checked as a float. A
    // new switch has to be added here as well, or it will be looked up among the float
    // definitions.
    const DebugSettingType switches[] = {
        DebugSettingType::SnapToggle, DebugSettingType::PageCountIndicator,
        DebugSettingType::OverrideCustomGridAreaOffsets, DebugSettingType::CheckIAPForAds};
    for (const auto& [type, name] : engine::EnumNames<DebugSettingType>::values) {
        SCOPED_TRACE(std::string(name));
        const bool isSwitch = std::find(std::begin(switches), std::end(switches), type) !=
                              std::end(switches);
        if (isSwitch) {
            EXPECT_NE(system->GetBoolSettings(type), nullptr);
            EXPECT_NO_THROW((void)system->GetCurrentBoolSetting(type));
        } else {
            const auto* definition = system->GetFloatSettings(type);
            // A fatal check, because the lines below dereference the definition.
            ASSERT_NE(definition, nullptr);
            EXPECT_EQ(system->GetCurrentFloatSetting(type), definition->defaultValue);
            // The default has to lie inside its own range, both ends included.
            EXPECT_LE(definition->minimumValue, definition->defaultValue);
            EXPECT_GE(definition->maximumValue, definition->defaultValue);
        }
    }
    // The grid and staging defaults the game plays with.
    EXPECT_EQ(system->GetCurrentFloatSetting(DebugSettingType::HighlightRadius), 0.5f);
    // These numbers repeat the shipped file on purpose, so changing a default there means changing
    // it here too.
    EXPECT_EQ(system->GetCurrentFloatSetting(DebugSettingType::PVTopOffset), 66.0f);
    EXPECT_FALSE(system->GetCurrentBoolSetting(DebugSettingType::SnapToggle));
}

TEST(DebugSettingSystemTest, ChangesAreStoredAndAnnounced) {
    auto system = DebugSettingSystem::Create(Shipped());
    std::vector<std::pair<DebugSettingType, float>> floats;
    std::vector<std::pair<DebugSettingType, bool>> switches;
    // The events are static and the callbacks write to local vectors. The subscriptions are
    // declared after the vectors and so are destroyed first, which ends the callbacks before their
    // targets disappear.
    engine::Subscription a = DebugSettingSystem::OnFloatSettingUpdated.SubscribeScoped(
        [&](DebugSettingType t, float v) { floats.emplace_back(t, v); });
    engine::Subscription b = DebugSettingSystem::OnBoolSettingUpdated.SubscribeScoped(
        [&](DebugSettingType t, bool v) { switches.emplace_back(t, v); });

    system->UpdateFloatSetting(DebugSettingType::BannerBackgroundHeight, 180.0f);
    system->UpdateBoolSetting(DebugSettingType::SnapToggle, true);
    EXPECT_EQ(system->GetCurrentFloatSetting(DebugSettingType::BannerBackgroundHeight), 180.0f);
    EXPECT_TRUE(system->GetCurrentBoolSetting(DebugSettingType::SnapToggle));
    // Comparing whole lists shows that each update was announced exactly once and only on the
    // event of its own kind.
    EXPECT_EQ(floats, (std::vector<std::pair<DebugSettingType, float>>{
                          {DebugSettingType::BannerBackgroundHeight, 180.0f}}));
    EXPECT_EQ(switches, (std::vector<std::pair<DebugSettingType, bool>>{
                            {DebugSettingType::SnapToggle, true}}));
    // The definition keeps its default: only the current value moved.
    EXPECT_EQ(system->GetFloatSettings(DebugSettingType::BannerBackgroundHeight)->defaultValue,
              150.0f);
}

TEST(DebugSettingSystemTest, UndefinedAndRepeatedValuesAreNamed) {
    auto empty = DebugSettingSystem::Create(std::make_shared<DebugSettingSystemParameters>());
    // Caught by hand rather than with EXPECT_THROW, because the message has to be inspected as
    // well as the type.
    try {
        (void)empty->GetCurrentFloatSetting(DebugSettingType::ZoomSpeed);
        // Reached only if nothing was thrown; without it a missing error would let the test pass.
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& error) {
        // The quotes are part of the search, so the full name must appear and not merely a longer
        // name containing it.
        EXPECT_NE(std::string(error.what()).find("'ZoomSpeed'"), std::string::npos)
            << error.what();
    }
    // Asking for a definition that does not exist yields null, whereas asking for a current value
    // that does not exist throws.
    EXPECT_EQ(empty->GetBoolSettings(DebugSettingType::SnapToggle), nullptr);
    // An update defines a value that had no definition.
    empty->UpdateBoolSetting(DebugSettingType::CheckIAPForAds, true);
    EXPECT_TRUE(empty->GetCurrentBoolSetting(DebugSettingType::CheckIAPForAds));

    auto twice = Shipped();
    // The shipped record already defines SnapToggle, so this is its second definition. The error
    // is expected from Create, before any value is read.
    twice->toggleSettings.push_back({DebugSettingType::SnapToggle, true});
    try {
        (void)DebugSettingSystem::Create(twice);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("'SnapToggle'"), std::string::npos);
    }
}

}  // namespace
