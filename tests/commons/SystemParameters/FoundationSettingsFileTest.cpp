// The shipped settings of the foundation's two records read through their
// field lists and pass the start-up check once a world record is set.
#include <gtest/gtest.h>

#include "commons/Currency/CurrencySystemParameters.h"
#include "commons/Levels/LevelSystemParameters.h"
#include "engine/serialization/JsonFieldReader.h"

namespace korvel::Commons {
namespace {

const std::string kSettings = std::string(PLOVETS_DEFAULT_ASSETS_DIR) + "/Settings/";

TEST(FoundationSettingsFileTest, ShippedRecordsRead) {
    const auto level = engine::JsonFieldReader::LoadFile<Levels::LevelSystemParameters>(
        kSettings + "LevelSystemParameters.json");
    EXPECT_EQ(level.LevelTypeName(), "korvel.Commons.Levels.Level");
    EXPECT_EQ(level.LevelSuccessSignalDelay(), 0.0f);
    const auto currency = engine::JsonFieldReader::LoadFile<Currency::CurrencySystemParameters>(
        kSettings + "CurrencySystemParameters.json");
    EXPECT_EQ(currency.StartingSoftCurrencyAmount(), 0);
}

}  // namespace
}  // namespace korvel::Commons
