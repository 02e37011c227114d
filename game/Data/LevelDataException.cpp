// The error a level-data loader raises for a bad file: it names the file, level, phase and field.
#include "game/Data/LevelDataException.h"

#include <utility>

namespace korvel::Plovets::Data {

namespace {
std::string Compose(const std::string& file, const std::string& level, int phaseNumber,
                    const std::string& field, const std::string& problem) {
    std::string text = "[LevelData] " + file;
    if (!level.empty()) {
        text += ", level \"" + level + "\"";
    }
    if (phaseNumber > 0) {
        text += ", phase " + std::to_string(phaseNumber);
    }
    if (!field.empty()) {
        text += ", field \"" + field + "\"";
    }
    return text + ": " + problem;
}
}  // namespace

LevelDataException::LevelDataException(std::string file, std::string level, int phaseNumber,
                                       std::string field, const std::string& problem)
    : std::runtime_error(Compose(file, level, phaseNumber, field, problem)),
      file_(std::move(file)),
      level_(std::move(level)),
      phaseNumber_(phaseNumber),
      field_(std::move(field)),
      problem_(problem) {}

}  // namespace korvel::Plovets::Data
