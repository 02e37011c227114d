// The error of a JSON record that cannot be read: its text names the reader's
// tag, the file and the field path, e.g.
// "[Settings] assets/Settings/LivesParameters.json: field 'refillTime' must be a number".
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

class JsonFieldError : public std::runtime_error {
public:
    explicit JsonFieldError(const std::string& message) : std::runtime_error(message) {}

    // message is the whole text; path and problem are its parts, for callers
    // that report the fault in their own words.
    JsonFieldError(const std::string& message, std::string path, std::string problem)
        : std::runtime_error(message), path_(std::move(path)), problem_(std::move(problem)) {}

    // The dotted path of the field at fault ("grid.cells[2].x"), empty for the
    // whole record or the file.
    const std::string& Path() const { return path_; }
    // What is wrong with it ("must be a number"); empty when only the message says.
    const std::string& Problem() const { return problem_; }

private:
    std::string path_;
    std::string problem_;
};

}  // namespace engine
