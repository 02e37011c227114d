// Packing recordings.
#include "game/Infrastructure/GameplayRecording/GameplayRecordConverter.h"

#include <algorithm>

namespace korvel::Plovets::Infrastructure::GameplayRecording {

// Packs a recording in steps: the records are joined into one text of hex digits, padded to a
// multiple of four, cut into fours, and each piece is read as a base-16 number. A and B can
// separate the values because the values use only 0 to 9. Type 3 with parameters 12 and 0, then
// type 5, gives "3A12A0B5", packed as 0x3A12 and 0xA0B5.
std::string GameplayRecordConverter::GetRecordsString(
    const std::vector<GameplayActionRecord>& records) {
    std::string text;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i > 0) {
            text += 'B';
        }
        text += std::to_string(static_cast<int>(records[i].actionType));
        for (const auto& parameter : records[i].actionParameters) {
            text += 'A';
            const bool digits = !parameter.empty() &&
                                std::all_of(parameter.begin(), parameter.end(),
                                            [](char c) { return c >= '0' && c <= '9'; });
            // The separator is already written, so a skipped parameter still holds its position.
            if (digits) {
                text += parameter;
            }
        }
    }
    return text;
}

// chunkSize must not be zero. "3A12A" becomes "3A12AFFF"; an empty text or one of whole chunks
// gets no padding.
std::string GameplayRecordConverter::PadString(std::string text, std::size_t chunkSize) {
    while (text.size() % chunkSize != 0) {
        text += 'F';
    }
    return text;
}

std::vector<std::string> GameplayRecordConverter::ChunkString(const std::string& text,
                                                              std::size_t chunkSize) {
    std::vector<std::string> chunks;
    for (std::size_t at = 0; at < text.size(); at += chunkSize) {
        chunks.push_back(text.substr(at, chunkSize));
    }
    return chunks;
}

std::u16string GameplayRecordConverter::EncodeRecords(
    const std::vector<GameplayActionRecord>& records) {
    std::u16string packed;
    for (const auto& chunk : ChunkString(PadString(GetRecordsString(records), 4), 4)) {
        // Four hex digits fit 16 bits exactly, and since C, D and E never occur, no unit falls
        // among the surrogates.
        packed += static_cast<char16_t>(std::stoul(chunk, nullptr, 16));
    }
    return packed;
}

}  // namespace korvel::Plovets::Infrastructure::GameplayRecording
