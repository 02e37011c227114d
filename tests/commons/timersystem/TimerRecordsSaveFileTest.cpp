// The timer records survive a write and a fresh load of the save file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "commons/Persistence/Persistence.h"
#include "commons/timersystem/TimerSystemPersistenceData.h"

namespace korvel::Commons::TimerSystem {
namespace {

// Writes one timer record through one store and reads it back through a second store over the same
// folder, so that the values have to come from the disk.
TEST(TimerRecordsSaveFileTest, RecordsReadBackAfterARestart) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("plovets-timers-" + std::to_string(::getpid()));
    // Ids can be reused, and a leftover file would bring extra records into the count below.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto start = engine::DateTime::FromParts(2024, 6, 1, 8, 0, 0, engine::DateTimeKind::Utc);
    {
        Persistence store(folder);
        store.RegisterRecord<TimerSystemPersistenceData>();
        auto data = store.GetData(12, std::make_shared<TimerSystemPersistenceData>());
        data->persistentTimersData.emplace_back("lives", start);
        store.Save();
    }
    Persistence reloaded(folder);
    // The new store knows nothing of the first one's registrations, so the type is registered
    // again before GetData is called with the same key.
    reloaded.RegisterRecord<TimerSystemPersistenceData>();
    auto data = reloaded.GetData(12, std::make_shared<TimerSystemPersistenceData>());
    ASSERT_EQ(data->persistentTimersData.size(), 1u);
    EXPECT_EQ(data->persistentTimersData[0].id, "lives");
    EXPECT_EQ(DateTimeConversion::ToDateTime(data->persistentTimersData[0].startTime), start);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace korvel::Commons::TimerSystem
