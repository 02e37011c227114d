// Feeds arbitrary bytes to the save-stream reader. Whatever it accepts must
// write back, read again, and write back to the same bytes; whatever it rejects
// must be rejected with an NrbfError, never a crash, a hang or a huge allocation.
// The game's records are decoded straight from what was read and written back
// from their fields, as the save store does.
#include <cstdint>
#include <cstdlib>

#include "commons/timersystem/TimerSystemPersistenceData.h"
#include "engine/serialization/NrbfDictionary.h"
#include "engine/serialization/NrbfDocument.h"
#include "engine/serialization/NrbfError.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfTypeTable.h"
#include "engine/serialization/NrbfWriter.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelDataPersistence.h"
#include "game/CoreGameplay/Systems/LivesSystem/PlayerLivesPersistenceData.h"

namespace {

const engine::NrbfTypeTable& GameRecords() {
    static const engine::NrbfTypeTable table = [] {
        engine::NrbfTypeTable made;
        made.Register<korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelDataPersistence>();
        made.Register<
            korvel::Plovets::CoreGameplay::Systems::LivesSystem::PlayerLivesPersistenceData>();
        made.Register<korvel::Commons::TimerSystem::TimerSystemPersistenceData>();
        return made;
    }();
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::NrbfValue root;
    try {
        root = engine::NrbfReader::Read({data, size});
    } catch (const engine::NrbfError&) {
        return 0;
    }
    const auto written = engine::NrbfWriter::Write(root);
    const auto reread = engine::NrbfReader::Read(written);
    if (engine::NrbfWriter::Write(reread) != written)
        std::abort();
    try {
        const auto entries = engine::NrbfDictionary::Parse(reread);
        if (engine::NrbfWriter::Write(engine::NrbfDictionary::Build(entries)).empty())
            std::abort();
    } catch (const engine::NrbfError&) {
    }
    // Typed records from the document, written back from their fields.
    try {
        const auto document = engine::NrbfDocument::Read({data, size});
        std::vector<std::shared_ptr<engine::NrbfRecordHolder>> records;
        std::vector<engine::NrbfDictionary::Stored> stored;
        for (const auto& [key, value] : engine::NrbfDictionary::Parse(*document)) {
            std::shared_ptr<engine::NrbfRecordHolder> record;
            try {
                record = GameRecords().Decode(*document, *value);
            } catch (const engine::NrbfError&) {
            }
            if (record) {
                records.push_back(record);
                stored.push_back({key, nullptr, record.get()});
            }
        }
        if (engine::NrbfDictionary::Write(stored).empty())
            std::abort();
    } catch (const engine::NrbfError&) {
    }
    return 0;
}
