// Feeds arbitrary bytes to the save-stream reader. Whatever it accepts must
// write back, read again, and write back to the same bytes; whatever it rejects
// must be rejected with an NrbfError, never a crash, a hang or a huge allocation.
#include <cstdint>
#include <cstdlib>

#include "engine/serialization/NrbfDictionary.h"
#include "engine/serialization/NrbfError.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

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
    return 0;
}
