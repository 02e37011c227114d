// A condition text that cannot be compiled. Conditions are authored data, so
// the message names the condition (its event id), the line and column in the
// text, what is wrong and what was expected there:
//   [Conditions] FirstLevelGreeting:1:14: bigger is not registered as a valid
//   condition comparer. (expected greater, equal, equals or lesser)
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvel::Commons::ConditionalEvents {

enum class ConditionErrorKind {
    Format,      // the text breaks the language's syntax
    OutOfRange,  // an operand is missing next to an operator
    Argument,    // a word is no keyword, or a keyword refuses its words
    Application  // a keyword set that does not hold keywords
};

class ConditionError : public std::invalid_argument {
public:
    ConditionError(ConditionErrorKind kind, std::string source, int line, int column,
                   std::string message, std::string expected)
        : std::invalid_argument(Compose(source, line, column, message, expected)),
          kind_(kind),
          source_(std::move(source)),
          line_(line),
          column_(column),
          message_(std::move(message)),
          expected_(std::move(expected)) {}

    ConditionErrorKind Kind() const { return kind_; }
    const std::string& Source() const { return source_; }
    int Line() const { return line_; }
    int Column() const { return column_; }
    // What is wrong, without the position.
    const std::string& Message() const { return message_; }
    const std::string& Expected() const { return expected_; }

    // The 1-based line and column of `offset` in `text`.
    static std::pair<int, int> Position(std::string_view text, std::size_t offset) {
        int line = 1;
        int column = 1;
        for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        return {line, column};
    }

private:
    static std::string Compose(const std::string& source, int line, int column,
                               const std::string& message, const std::string& expected) {
        std::string text = "[Conditions] " + source + ":" + std::to_string(line) + ":" +
                           std::to_string(column) + ": " + message;
        if (!expected.empty()) {
            text += " (expected " + expected + ")";
        }
        return text;
    }

    ConditionErrorKind kind_;
    std::string source_;
    int line_;
    int column_;
    std::string message_;
    std::string expected_;
};

// Where a condition text comes from: its name for messages and the whole text,
// against which offsets become lines and columns.
struct ConditionSource {
    std::string Name;
    std::string_view Text;

    [[noreturn]] void Fail(ConditionErrorKind kind, std::size_t offset, std::string message,
                           std::string expected) const {
        const auto [line, column] = ConditionError::Position(Text, offset);
        throw ConditionError(kind, Name, line, column, std::move(message), std::move(expected));
    }
};

}  // namespace korvel::Commons::ConditionalEvents
