// The meta game's two remote texts arrive under their keys through the
// game's remote target table, and stay empty when the configuration lacks
// them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "commons/remoteconfig/RemoteConfigSystem.h"
#include "commons/remoteconfig/RemoteParameterSystem.h"
#include "game/Infrastructure/GameRemoteTargets.h"
#include "game/Metagame/RemoteMetaData.h"

namespace korvel::Plovets::Metagame {
namespace {

using namespace korvel::Commons::RemoteConfig;

// Each row takes a JSON text the whole way: merged into a config service, wrapped in a factory,
// and handed to a parameter system that fills a registered record. In the last row neither key
// matches exactly, as one lacks the "Meta." prefix and the other uses the field's name, so both
// texts stay empty.
TEST(RemoteMetaDataTest, TheTaskAndRewardTextsArriveUnderTheirKeysOrStayEmpty) {
    const struct {
        const char* values;
        const char* taskData;
        const char* rewardData;
    } cases[] = {
        {R"({"Meta.TaskDataJSON": "[{\"id\":\"t\"}]", "Meta.SectionCompletionRewardsJSON": "{}"})",
         R"([{"id":"t"}])", "{}"},
        {R"({"Meta.TaskDataJSON": "x"})", "x", ""},
        {R"({"TaskDataJSON": "x", "Meta.taskData": "y"})", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values);
        // A new service per row keeps the values merged for one case from reaching the next.
        auto service = std::make_shared<RemoteConfigService>(nullptr);
        ASSERT_TRUE(service->Merge(c.values, "test"));
        RemoteConfFactory factory{service};
        korvel::Commons::SystemParameterDictionary args;
        auto system = RemoteParameterSystem::Create(std::make_shared<RemoteSystemParameters>());
        system->Initialize(factory, Infrastructure::GameRemoteTargets::Create(), args);
        auto record = std::make_shared<RemoteMetaData>();
        // The record is registered after the merge and read straight afterwards, so registration
        // itself has to deliver the values.
        system->RegisterParameterObjectForRemoteValueUpdate(record, "", true);
        EXPECT_EQ(record->taskData, c.taskData);
        EXPECT_EQ(record->rewardData, c.rewardData);
    }
}

}  // namespace
}  // namespace korvel::Plovets::Metagame
