// The error a level-data loader raises for a bad file: it names the file, level, phase and field.
#pragma once

#include <stdexcept>
#include <string>

namespace korvel::Plovets::Data {

class LevelDataException : public std::runtime_error {
public:
    // phaseNumber counts from 1; 0 means the fault is outside any phase. level may be
    // empty when the file's level name could not be read.
    LevelDataException(std::string file, std::string level, int phaseNumber, std::string field,
                       const std::string& problem);

    const std::string& File() const { return file_; }
    const std::string& Level() const { return level_; }
    int PhaseNumber() const { return phaseNumber_; }
    const std::string& Field() const { return field_; }
    const std::string& Problem() const { return problem_; }

private:
    std::string file_;
    std::string level_;
    int phaseNumber_;
    std::string field_;
    std::string problem_;
};

}  // namespace korvel::Plovets::Data
