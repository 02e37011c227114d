// Packs a recording into a compact text: every character of the record
// text ("<type>A<param>A<param>B<type>...") is one 4-bit digit, four digits
// make one UTF-16 unit, the tail padded with F.
#pragma once

#include <string>
#include <vector>

#include "game/Infrastructure/GameplayRecording/GameplayActionRecord.h"

namespace korvel::Plovets::Infrastructure::GameplayRecording {

struct GameplayRecordConverter {
    // Parameters that are not plain non-negative decimal numbers (a piece
    // missing from the phase's list gives -1) are written empty, so packing
    // never fails.
    static std::string GetRecordsString(const std::vector<GameplayActionRecord>& records);
    static std::string PadString(std::string text, std::size_t chunkSize);
    static std::vector<std::string> ChunkString(const std::string& text, std::size_t chunkSize);
    static std::u16string EncodeRecords(const std::vector<GameplayActionRecord>& records);
};

}  // namespace korvel::Plovets::Infrastructure::GameplayRecording
