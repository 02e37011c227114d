// Clause words to a leaf query.
#include "commons/conditionalevents/ConditionClauseParser.h"

#include <vector>

#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::ConditionalEvents {

using korvel::Commons::Utility::Debug::DebugWrapper;

// Turns the text of one clause into a query: BuildFrom has ParseClauseToParameters split it and
// hands the words to the keyword record. Each word keeps its offset in the whole condition text,
// so an error can point at the exact word. The number of words alone decides their roles; whether
// they make sense is not checked while splitting.
RawConditionParameters ConditionClauseParser::ParseClauseToParameters(
    std::string_view phrase, const ConditionSource& source, std::size_t offset) {
    while (!phrase.empty() && phrase.front() == ' ') {
        phrase.remove_prefix(1);
        ++offset;
    }
    while (!phrase.empty() && phrase.back() == ' ') {
        phrase.remove_suffix(1);
    }
    struct Word {
        std::string Text;
        std::size_t Offset;
    };
    std::vector<Word> words;
    std::size_t start = 0;
    // Runs one step past the last character so that the final word is stored without a space after
    // it. With the clause at offset 5, "  level greater 3" gives words at 7, 13 and 21.
    for (std::size_t i = 0; i <= phrase.size(); ++i) {
        if (i == phrase.size() || phrase[i] == ' ') {
            words.push_back({std::string(phrase.substr(start, i - start)), offset + start});
            // A fifth word is enough to refuse the clause, and its offset is where the error
            // points.
            if (words.size() > 4) {
                break;
            }
            start = i + 1;
        }
    }
    // An empty phrase needs its own test, because the loop still stores one empty word for it.
    if (words.size() > 4 || phrase.empty()) {
        source.Fail(ConditionErrorKind::Format, phrase.empty() ? offset : words[4].Offset,
                    "Cannot transcribe condition " + std::string(phrase),
                    "one to four words: keyword [object] [comparer threshold]");
    }
    RawConditionParameters parameters;
    parameters.EndOffset = offset + phrase.size();
    parameters.Action = words[0].Text;
    parameters.ActionOffset = words[0].Offset;
    auto setObject = [&](const Word& word) {
        parameters.Obj = word.Text;
        parameters.ObjOffset = word.Offset;
    };
    auto setComparison = [&](const Word& comparer, const Word& threshold) {
        parameters.Comparer = comparer.Text;
        parameters.ComparerOffset = comparer.Offset;
        parameters.Threshold = threshold.Text;
        parameters.ThresholdOffset = threshold.Offset;
    };
    // A single word leaves the object and the comparison unset.
    if (words.size() == 2) {
        setObject(words[1]);
    } else if (words.size() == 3) {
        setComparison(words[1], words[2]);
    } else if (words.size() == 4) {
        setObject(words[1]);
        setComparison(words[2], words[3]);
    }
    return parameters;
}

std::shared_ptr<GameStateQueryBase> ConditionClauseParser::BuildFrom(
    std::string_view conditionClause, const ConditionSource& source, std::size_t offset) {
    const RawConditionParameters parameters =
        ParseClauseToParameters(conditionClause, source, offset);
    try {
        return record_->FromParameters(parameters, source);
    } catch (const ConditionError& error) {
        // Other kinds pass on without a log line. The bare throw keeps the original error with its
        // position.
        if (error.Kind() == ConditionErrorKind::Argument) {
            DebugWrapper::Log("Condition clause is problematic: " + std::string(conditionClause));
        }
        throw;
    }
}

}  // namespace korvel::Commons::ConditionalEvents
