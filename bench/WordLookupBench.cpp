// Building the word list and scanning a full grid against it.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/CoreGameplay/LevelSystems/Validation/ElementGrid.h"
#include "game/CoreGameplay/LevelSystems/Validation/WordList.h"
#include "game/CoreGameplay/LevelSystems/Validation/WordRunScanner.h"

namespace {

using korvel::Plovets::Data::GridElement;
using namespace korvel::Plovets::CoreGameplay::LevelSystems::Validation;

// A file that can't be opened gives an empty string rather than an error: the insertion fails,
// text stays empty, and callers such as BM_BuildWordListFromWamerican test for that. Binary mode
// keeps line endings as they are on disk.
std::string ReadFile(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

std::string ReadWords() {
    return ReadFile(std::string(PLOVETS_DEFAULT_ASSETS_DIR) + "/Words.txt");
}

// The text is read by the caller, so file access stays out of the timing. Every pass parses the
// same text, so the counters can come from the last list built.
void BuildWordList(benchmark::State& state, const std::string& text) {
    std::size_t bytes = 0;
    std::size_t count = 0;
    for (auto _ : state) {
        auto list = WordList::FromText(text);
        bytes = list.MemoryBytes();
        count = list.Count();
        benchmark::DoNotOptimize(list);
    }
    state.counters["words"] = static_cast<double>(count);
    state.counters["bytes"] = static_cast<double>(bytes);
}

// The shipped list.
void BM_BuildWordList(benchmark::State& state) {
    BuildWordList(state, ReadWords());
}
BENCHMARK(BM_BuildWordList)->Unit(benchmark::kMillisecond);

// The whole wamerican list as installed (about 100k lines), the size the list may grow to.
void BM_BuildWordListFromWamerican(benchmark::State& state) {
    const auto text = ReadFile("/usr/share/dict/american-english");
    // After SkipWithError the function has to return by itself, or it would go on to time an empty
    // text.
    if (text.empty()) {
        state.SkipWithError("/usr/share/dict/american-english is not installed");
        return;
    }
    BuildWordList(state, text);
}
BENCHMARK(BM_BuildWordListFromWamerican)->Unit(benchmark::kMillisecond);

// A full 10x10 board: every row and column holds closed runs separated by obstacles, the
// worst case a scan after a placement meets.
ElementGrid FullBoard() {
    const char* rows[10] = {"CAT#DOG#EA", "ARE#ONE#AT", "TEN#GET#SO", "##########", "SEAT#BOAT#",
                            "EARN#ONCE#", "ATOM#ANTS#", "TENT#TEAS#", "##########", "WORDSPLACE"};
    ElementGrid grid(10, 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            // Rows are written top first while y counts from the bottom, hence 9 - y: y = 0 reads
            // "WORDSPLACE", and x = 3, y = 9 reads rows[0][3], a '#', which becomes an Obstacle.
            const char c = rows[9 - y][x];
            // The cast uses the character's code as the enumerator value, so it relies on
            // GridElement giving letters those same values.
            grid.Set(x, y, c == '#' ? GridElement::Obstacle : static_cast<GridElement>(c));
        }
    }
    return grid;
}

void BM_ScanFullGrid10x10(benchmark::State& state) {
    const auto list = WordList::FromText(ReadWords());
    const auto grid = FullBoard();
    std::vector<WordRun> runs;
    int words = 0;
    for (auto _ : state) {
        WordRunScanner::FindClosedRuns(grid, runs);
        // Reset on each pass so the counter reports the words of one scan, not the sum over all
        // iterations.
        words = 0;
        for (const auto& run : runs) {
            words += list.IsRealWord(run.text) ? 1 : 0;
        }
        benchmark::DoNotOptimize(words);
    }
    state.counters["runs"] = static_cast<double>(runs.size());
    state.counters["words"] = words;
}
BENCHMARK(BM_ScanFullGrid10x10)->Unit(benchmark::kMicrosecond);

}  // namespace
