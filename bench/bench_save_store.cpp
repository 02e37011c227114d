// Cost of writing and reading a save that holds one of the game's records under
// every key of its key table, in memory and through the save store with its
// flushed file replace.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "commons/Persistence/Persistence.h"
#include "commons/activitytrackersystem/Data/ActivityTrackerPersistenceData.h"
#include "commons/fakeracesystem/FakeRacePersistenceData.h"
#include "commons/ftue/FtuePersistence.h"
#include "commons/iapsystem/IAPPersistence.h"
#include "commons/metagame/blueprint/BlueprintPersistentData.h"
#include "commons/monetization/MonetizationPersistence.h"
#include "commons/monetization/RVSystemPersistence.h"
#include "commons/multiplecurrencysystem/ExtendedCurrencySystemPersistence.h"
#include "commons/piggybanksystem/PiggyBankPersistence.h"
#include "commons/shopsystem/ShopPersistence.h"
#include "commons/timersystem/SerializableDateTime.h"
#include "commons/timersystem/TimerSystemPersistenceData.h"
#include "engine/serialization/NrbfDictionary.h"
#include "engine/serialization/NrbfDocument.h"
#include "engine/serialization/NrbfFile.h"
#include "engine/serialization/NrbfObject.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfTypeTable.h"
#include "engine/serialization/NrbfWriter.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelDataPersistence.h"
#include "game/CoreGameplay/Systems/LivesSystem/PlayerLivesPersistenceData.h"
#include "game/Infrastructure/Analytic/PVAnalyticsPersistence.h"
#include "game/Infrastructure/GameplayRecording/GameplayRecorderPersistence.h"
#include "game/Infrastructure/Settings/SettingsPersistenceData.h"
#include "game/Metagame/Tasks/TasksPersistentData.h"

namespace bench_save {

using engine::NrbfDateTime;
using Stamp = korvel::Commons::TimerSystem::SerializableDateTime;
using korvel::Commons::ActivityTrackerSystem::Data::ActivityTrackerPersistenceData;
using korvel::Commons::FakeRaceSystem::FakeRacePersistenceData;
using korvel::Commons::Ftue::FtuePersistence;
using korvel::Commons::IapSystem::IAPPersistence;
using korvel::Commons::MetaGame::Blueprint::BlueprintPersistentData;
using korvel::Commons::MetaGame::Blueprint::CurrentItemData;
using korvel::Commons::Monetization::MonetizationPersistence;
using korvel::Commons::Monetization::RVSystemPersistence;
using korvel::Commons::MultipleCurrencySystem::ExtendedCurrencySystemPersistence;
using korvel::Commons::PiggyBankSystem::PiggyBankPersistence;
using korvel::Commons::ShopSystem::ShopPersistence;
using korvel::Commons::TimerSystem::TimerSystemPersistenceData;
using korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelDataPersistence;
using korvel::Plovets::CoreGameplay::Systems::LivesSystem::PlayerLivesPersistenceData;
using korvel::Plovets::Infrastructure::SettingsPersistenceData;
using korvel::Plovets::Infrastructure::Analytic::PVAnalyticsPersistence;
using korvel::Plovets::Infrastructure::GameplayRecording::GameplayActionType;
using korvel::Plovets::Infrastructure::GameplayRecording::GameplayRecorderPersistence;
using korvel::Plovets::Metagame::TasksPersistentData;

// Joins a prefix and a number, so Id("offer_", 3) gives "offer_3".
std::string Id(const char* prefix, int i) {
    return prefix + std::to_string(i);
}

// The prefix is a GUID short of its last digit, so i has to be a single digit to keep the usual 36
// characters. Callers pass 0 to 4.
korvel::Commons::TimerSystem::PersistentTimerRecord Timer(int i, const Stamp& start) {
    korvel::Commons::TimerSystem::PersistentTimerRecord timer;
    timer.id = Id("3f2a9c1e-0000-4000-8000-00000000000", i);
    timer.startTime = start;
    return timer;
}

// A save as a player some weeks in would have it.
void Fill(korvel::Commons::Persistence& store) {
    Stamp now;
    // A fixed tick count instead of the current time keeps the saved content the same from run to
    // run, so timings and byte counts stay comparable.
    now.binaryValue = NrbfDateTime::FromTicks(638505760890000000, 1).Binary;
    store.SetData<bool>(6, true);
    auto level = std::make_shared<LevelDataPersistence>();
    level->levelName = "Level_0142";
    level->appVersion = "1.4.2";
    level->phaseIndex = 1;
    level->timeLeft = 87;
    // Runs through columns 0 to 4 and then moves to the next row: i = 7 gives 2 and 1. The last
    // argument is true for i = 3 alone.
    for (int i = 0; i < 8; ++i)
        level->plovetPositionHolder.emplace_back(i, i % 5, i / 5, i == 3);
    level->indicatedLetters = {{1, 2}, {3, 3}, {0, 4}};
    store.SetData(7, level);
    store.SetData(9, std::make_shared<SettingsPersistenceData>());
    auto rv = std::make_shared<RVSystemPersistence>();
    rv->today = NrbfDateTime::FromTicks(638505504000000000, 1);
    store.SetData(10, rv);
    auto iap = std::make_shared<IAPPersistence>();
    iap->purchasedProducts = {"com.korvel.plovets.noads", "com.korvel.plovets.coins_small"};
    store.SetData(11, iap);
    auto timers = std::make_shared<TimerSystemPersistenceData>();
    for (int i = 0; i < 5; ++i)
        timers->persistentTimersData.push_back(Timer(i, now));
    store.SetData(12, timers);
    // This date type is named through the activity tracker's namespace rather than through Stamp,
    // so the moment is carried over by its raw binaryValue.
    korvel::Commons::ActivityTrackerSystem::Data::SerializableDateTime login;
    login.binaryValue = now.binaryValue;
    // The values in the braces are matched by position, so a change in the order of the record's
    // fields has to be repeated here. The same goes for the other brace-filled records in this
    // function.
    store.SetData(13, std::make_shared<ActivityTrackerPersistenceData>(
                          ActivityTrackerPersistenceData{23, login, login, login, true}));
    auto wallet = std::make_shared<ExtendedCurrencySystemPersistence>();
    for (const char* id : {"coin", "gem", "rvskip", "blockplacer"})
        wallet->CurrencyPersistenceList.push_back({id, 1200});
    store.SetData(14, wallet);
    auto shop = std::make_shared<ShopPersistence>();
    // The remainders vary the offers without random data: i = 5 gives "offer_5", 5, 2 and false.
    for (int i = 0; i < 12; ++i)
        shop->OfferPersistences.push_back({Id("offer_", i), i, i % 3, i % 2 == 0});
    store.SetData(15, shop);
    auto tasks = std::make_shared<TasksPersistentData>();
    for (int i = 0; i < 40; ++i)
        tasks->CompletedTasks.push_back(Id("task_section_", i));
    store.SetData(16, tasks);
    store.SetData(17, std::make_shared<PlayerLivesPersistenceData>(
                          PlayerLivesPersistenceData{4, now, now, 0}));
    auto ftue = std::make_shared<FtuePersistence>();
    for (int i = 0; i < 15; ++i)
        ftue->completedTutorials.push_back(Id("ftue_", i));
    // The long number is the same tick count that now is built from, but here it is stored as
    // plain ticks, not as the Binary form that FromTicks returns.
    ftue->activeTutorials.push_back(
        {"coin", 50, "ftue_booster", 638505760890000000, "", 0, 0, 0, true});
    store.SetData(18, ftue);
    auto race = std::make_shared<FakeRacePersistenceData>();
    race->selectedRaceId = "race_weekend";
    for (int i = 0; i < 3; ++i)
        race->raceSpecificPersistenceData.push_back({Id("race_", i), 1, 2, 1, 3});
    // Each bot gets different numbers, all derived from i: i = 2 gives "bot_2", "Bot 2", 2, 8, 2
    // and the shared stamp.
    for (int i = 0; i < 5; ++i)
        race->participantPersistenceData.push_back(
            {Id("bot_", i), Id("Bot ", i), i, 10 - i, i, now});
    store.SetData(19, race);
    auto piggy = std::make_shared<PiggyBankPersistence>();
    piggy->currencyPersistenceList.push_back({"coin", 340});
    store.SetData(20, piggy);
    store.SetData(21, std::make_shared<PVAnalyticsPersistence>());
    auto recording = std::make_shared<GameplayRecorderPersistence>();
    recording->levelIndex = 141;
    recording->stageIndex = 1;
    // The list of records has to be created before the loop, because the pushes below reach it
    // through records->.
    recording->records.emplace();
    // The arguments of an action are stored as text, so numbers are converted first: i = 9 gives
    // "27", "1", "2", "3". Sixty of these make the recording one of the longer lists in the save.
    for (int i = 0; i < 60; ++i) {
        recording->records->push_back({GameplayActionType::BlockPlaced,
                                       {std::to_string(i * 3), std::to_string(i % 8), "2", "3"}});
    }
    store.SetData(22, recording);
    store.SetData(1000, std::make_shared<MonetizationPersistence>(
                            MonetizationPersistence{31, 120, 12, 4, 118}));
    auto meta = std::make_shared<BlueprintPersistentData>();
    meta->Init();
    meta->StagesUnderConstructionList() = {"section_4"};
    for (int i = 0; i < 4; ++i)
        meta->UnlockedStageList().push_back(Id("section_", i));
    for (int i = 0; i < 30; ++i) {
        meta->ActiveItemList().push_back(std::make_shared<CurrentItemData>(CurrentItemData{
            Id("item_", i), Id("slot-guid-", i), "Variant_B", {"Variant_A", "Variant_B"}}));
    }
    meta->SetLastCameraPosition({1.5f, 0, -12});
    meta->SetHasEverLaunchedMeta(true);
    store.SetData(900, meta);
    store.SetData<bool>(1088, true);
    store.SetData<bool>(1089, false);
    // The explicit template argument fixes the stored type as a 32-bit integer. The value agrees
    // with recording->levelIndex above.
    store.SetData<std::int32_t>(10000, 141);
    store.SetData<std::int32_t>(10001, 0);
    store.SetData(10002, "PlayerDefault");
}

// The fold over the comma operator calls RegisterRecord once for each type in the pack, from left
// to right.
template <class... T>
void RegisterAll(korvel::Commons::Persistence& store) {
    (store.RegisterRecord<T>(), ...);
}

// Names the record types that Fill stores. A new record type in Fill has to be added here and in
// EveryRecordTable as well, so that both read paths know it.
void RegisterEveryRecord(korvel::Commons::Persistence& store) {
    RegisterAll<LevelDataPersistence, SettingsPersistenceData, RVSystemPersistence, IAPPersistence,
                TimerSystemPersistenceData, ActivityTrackerPersistenceData,
                ExtendedCurrencySystemPersistence, ShopPersistence, TasksPersistentData,
                PlayerLivesPersistenceData, FtuePersistence, FakeRacePersistenceData,
                PiggyBankPersistence, PVAnalyticsPersistence, GameplayRecorderPersistence,
                MonetizationPersistence, BlueprintPersistentData>(store);
}

// Owns a temporary directory for the length of a benchmark: the constructor creates it and the
// destructor removes it with everything inside. Copying is deleted because two owners would both
// remove the same path. Declare it before any store that writes into it, since locals are
// destroyed in reverse order and the directory then outlives the store.
class Folder {
public:
    // The random number in the name makes it unlikely that two runs at the same time share a
    // directory and overwrite each other's save.
    Folder()
        : path(std::filesystem::temp_directory_path() /
               ("plovets-bench-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(path);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// One Save() of the full store: encoding every record, the stream, the flushed
// temporary file and the rename.
void BM_SaveStoreWrite(benchmark::State& state) {
    Folder folder;
    korvel::Commons::Persistence store(folder.path);
    // Filling happens once, before the loop, so the timing covers saving and not the building of
    // the records.
    Fill(store);
    for (auto _ : state) {
        store.Save();
        // Resets the store's frame state after every Save(), so each pass starts from the same
        // condition. The call is inside the loop and therefore counts towards the measured time.
        store.ResetHasUsedTheFrame();
    }
    // Read after the loop because the file exists only once a Save() has run. It gives the size
    // left by the last pass.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(store.FilePath()));
}
BENCHMARK(BM_SaveStoreWrite)->Unit(benchmark::kMicrosecond);

// Loading that file into a new store and turning every record into its type.
void BM_SaveStoreRead(benchmark::State& state) {
    Folder folder;
    {
        // The inner scope destroys the writing store before the timed loop opens the same folder,
        // so the reading stores share nothing with it but the file.
        korvel::Commons::Persistence store(folder.path);
        Fill(store);
        store.Save();
    }
    for (auto _ : state) {
        // A new store on each pass keeps anything loaded earlier from being reused. Its
        // construction, the registration and its destruction are all part of the measured time.
        korvel::Commons::Persistence store(folder.path);
        // The types are registered before the first GetData, so the store knows them when a record
        // is asked for.
        RegisterEveryRecord(store);
        // Key 17 is where Fill puts the PlayerLivesPersistenceData, so the requested type has to
        // match it. The second argument is allocated anew on every pass and is timed too.
        benchmark::DoNotOptimize(store.GetData(17, std::make_shared<PlayerLivesPersistenceData>()));
    }
    // The store is local to the loop, so its FilePath() can't be asked here. The file name is
    // written out and has to stay equal to the one Persistence uses.
    state.counters["bytes"] =
        static_cast<double>(std::filesystem::file_size(folder.path / "playerData.dat"));
}
BENCHMARK(BM_SaveStoreRead)->Unit(benchmark::kMicrosecond);

// The stream alone, without the file: every record encoded and the stream
// written to memory, then the stream read back and every record decoded.
std::vector<std::uint8_t> SavedBytes() {
    // The file is only a step on the way: its bytes are read into the returned vector before
    // folder is destroyed, so the result stays valid after the directory is gone.
    Folder folder;
    korvel::Commons::Persistence store(folder.path);
    Fill(store);
    store.Save();
    return engine::NrbfFile::Read(store.FilePath());
}

// Builds a type table from a list of types, one Register call for each, and returns it by value.
// Decode needs such a table to turn stream objects into typed records.
template <class... T>
engine::NrbfTypeTable Table() {
    engine::NrbfTypeTable table;
    (table.Register<T>(), ...);
    return table;
}

// Holds the same types as RegisterEveryRecord. Keep the two lists in step, because Decode leaves
// out an entry without a message when the table returns no record for it.
engine::NrbfTypeTable EveryRecordTable() {
    return Table<LevelDataPersistence, SettingsPersistenceData, RVSystemPersistence, IAPPersistence,
                 TimerSystemPersistenceData, ActivityTrackerPersistenceData,
                 ExtendedCurrencySystemPersistence, ShopPersistence, TasksPersistentData,
                 PlayerLivesPersistenceData, FtuePersistence, FakeRacePersistenceData,
                 PiggyBankPersistence, PVAnalyticsPersistence, GameplayRecorderPersistence,
                 MonetizationPersistence, BlueprintPersistentData>();
}

// Works in three steps: the bytes become a document, the document becomes a list of keys and
// values, and the table turns each value into a typed record. Entries that give no record are
// dropped, so the result can be shorter than the dictionary.
std::vector<std::pair<std::int32_t, std::shared_ptr<engine::NrbfRecordHolder>>> Decode(
    const std::vector<std::uint8_t>& bytes, const engine::NrbfTypeTable& table) {
    std::vector<std::pair<std::int32_t, std::shared_ptr<engine::NrbfRecordHolder>>> records;
    const auto document = engine::NrbfDocument::Read(bytes);
    const auto entries = engine::NrbfDictionary::Parse(*document);
    // The number of entries is the upper limit, so the vector doesn't have to grow during the
    // loop.
    records.reserve(entries.size());
    for (const auto& [key, value] : entries) {
        if (auto record = table.Decode(*document, *value))
            records.emplace_back(key, std::move(record));
    }
    return records;
}

// The stream in memory: every record encoded and the stream written, then read
// back with every record decoded.
std::vector<std::uint8_t> WriteInMemory(
    const std::vector<std::pair<std::int32_t, std::shared_ptr<engine::NrbfRecordHolder>>>& records,
    const std::vector<engine::NrbfDictionary::Entry>& plain) {
    // Each Stored entry carries a key and two pointers, of which one is set: the plain value or
    // the record. The pointers own nothing, so records and plain have to live until Write returns,
    // which the references from the caller ensure.
    std::vector<engine::NrbfDictionary::Stored> entries;
    entries.reserve(records.size() + plain.size());
    for (const auto& [key, record] : records)
        entries.push_back({key, nullptr, record.get()});
    // The loop has to bind by reference. With a copy, &value would point at a loop variable that
    // is gone by the time Write runs.
    for (const auto& [key, value] : plain)
        entries.push_back({key, &value, nullptr});
    return engine::NrbfDictionary::Write(entries);
}

void BM_SaveStreamWriteInMemory(benchmark::State& state) {
    const auto bytes = SavedBytes();
    // The records come from a real save that is decoded once before timing, so the loop measures
    // encoding alone.
    const auto records = Decode(bytes, EveryRecordTable());
    std::size_t size = 0;
    for (auto _ : state) {
        // The empty second argument means that no plain values are written, so the byte count
        // covers just the records that Decode returned and isn't the size of the full save file.
        size = WriteInMemory(records, {}).size();
        benchmark::DoNotOptimize(size);
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SaveStreamWriteInMemory)->Unit(benchmark::kMicrosecond);

// The bytes and the table are prepared once. Each pass then parses the stream, lists its entries
// and decodes the records, and also frees the result, which is a temporary.
void BM_SaveStreamReadInMemory(benchmark::State& state) {
    const auto bytes = SavedBytes();
    const auto table = EveryRecordTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(Decode(bytes, table));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_SaveStreamReadInMemory)->Unit(benchmark::kMicrosecond);

// The save most players have: the level in progress with `placements` pieces
// down, the timers, the wallet, the shop, the lives and the tutorials done,
// and the plain values beside them.
std::vector<std::pair<std::int32_t, std::shared_ptr<engine::NrbfRecordHolder>>> TypicalRecords(
    int placements) {
    Stamp now;
    now.binaryValue = NrbfDateTime::FromTicks(638505760890000000, 1).Binary;
    // Wraps a shared_ptr to any record type in an NrbfTypedRecord of that type and returns it as
    // the common base, so that different records fit in one vector. The type T is taken from the
    // pointer's element_type.
    auto hold = [](auto record) {
        using T = typename decltype(record)::element_type;
        return std::shared_ptr<engine::NrbfRecordHolder>(
            std::make_shared<engine::NrbfTypedRecord<T>>(std::move(record)));
    };
    auto level = std::make_shared<LevelDataPersistence>();
    level->levelName = "Level_0142";
    level->appVersion = "1.4.2";
    level->phaseIndex = 1;
    level->timeLeft = 87;
    // Walks a 10 by 10 area row by row and starts again after 100 pieces: i = 37 and i = 137 both
    // give 7 and 3. With 1000 placements each cell is therefore used ten times. The flag is true
    // for i = 3, 10, 17 and so on.
    for (int i = 0; i < placements; ++i)
        level->plovetPositionHolder.emplace_back(i, i % 10, (i / 10) % 10, i % 7 == 3);
    level->indicatedLetters = {{1, 2}, {3, 3}, {0, 4}};
    auto timers = std::make_shared<TimerSystemPersistenceData>();
    for (int i = 0; i < 5; ++i)
        timers->persistentTimersData.push_back(Timer(i, now));
    auto wallet = std::make_shared<ExtendedCurrencySystemPersistence>();
    for (const char* id : {"coin", "gem", "rvskip", "blockplacer"})
        wallet->CurrencyPersistenceList.push_back({id, 1200});
    auto shop = std::make_shared<ShopPersistence>();
    for (int i = 0; i < 12; ++i)
        shop->OfferPersistences.push_back({Id("offer_", i), i, i % 3, i % 2 == 0});
    auto ftue = std::make_shared<FtuePersistence>();
    for (int i = 0; i < 15; ++i)
        ftue->completedTutorials.push_back(Id("ftue_", i));
    ftue->activeTutorials.push_back(
        {"coin", 50, "ftue_booster", 638505760890000000, "", 0, 0, 0, true});
    // The keys are the ones Fill uses for the same record types, so the smaller save has the same
    // layout as the full one.
    return {{7, hold(level)},
            {12, hold(timers)},
            {14, hold(wallet)},
            {15, hold(shop)},
            {17, hold(std::make_shared<PlayerLivesPersistenceData>(
                     PlayerLivesPersistenceData{4, now, now, 0}))},
            {18, hold(ftue)}};
}

const std::vector<engine::NrbfDictionary::Entry>& TypicalPlainValues() {
    // Built on the first call and kept for the whole run, so the returned reference, and the
    // pointers WriteInMemory takes into it, stay valid. The values are written with explicit types
    // to settle how each one is stored.
    static const std::vector<engine::NrbfDictionary::Entry> plain = {
        {6, true}, {10000, std::int32_t{141}}, {10001, std::int32_t{0}},
        {10002, std::string("PlayerDefault")}};
    return plain;
}

// Has to cover the record types that TypicalRecords returns, or Decode would skip some of them and
// the read benchmark would measure less work.
engine::NrbfTypeTable TypicalTable() {
    return Table<LevelDataPersistence, TimerSystemPersistenceData,
                 ExtendedCurrencySystemPersistence, ShopPersistence, PlayerLivesPersistenceData,
                 FtuePersistence>();
}

// Writing the typical save in memory; Arg: pieces placed in the level.
void BM_TypicalSaveWrite(benchmark::State& state) {
    // The records are built once for the given number of pieces, so only the encoding and the
    // writing of the stream are timed.
    const auto records = TypicalRecords(static_cast<int>(state.range(0)));
    std::size_t size = 0;
    for (auto _ : state) {
        size = WriteInMemory(records, TypicalPlainValues()).size();
        benchmark::DoNotOptimize(size);
    }
    state.counters["bytes"] = static_cast<double>(size);
}
// Each Arg is a separate run. From 10 to 1000 pieces only the level record grows, so the
// differences show what a placement costs.
BENCHMARK(BM_TypicalSaveWrite)->Arg(40)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Reading the typical save into its typed records; Arg: pieces placed.
void BM_TypicalSaveRead(benchmark::State& state) {
    // The input is written once in memory, so no disk access enters the timing. Unlike
    // BM_SaveStreamWriteInMemory, it includes the plain values.
    const auto bytes =
        WriteInMemory(TypicalRecords(static_cast<int>(state.range(0))), TypicalPlainValues());
    const auto table = TypicalTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(Decode(bytes, table));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_TypicalSaveRead)->Arg(40)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace bench_save

namespace bench_save {
// Reading the typical save's stream into its tables alone, without the records.
void BM_TypicalSaveParse(benchmark::State& state) {
    // The input is the same as in BM_TypicalSaveRead for an equal Arg, so the difference between
    // the two times is roughly the cost of listing the entries and decoding the records.
    const auto bytes =
        WriteInMemory(TypicalRecords(static_cast<int>(state.range(0))), TypicalPlainValues());
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::NrbfDocument::Read(bytes));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_TypicalSaveParse)->Arg(40)->Arg(1000)->Unit(benchmark::kMicrosecond);
}  // namespace bench_save
