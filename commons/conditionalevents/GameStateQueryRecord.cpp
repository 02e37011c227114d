// Keyword resolution and comparer words.
#include "commons/conditionalevents/GameStateQueryRecord.h"

#include <cctype>

#include "commons/Exceptions/ArgumentException.h"
#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::ConditionalEvents {

namespace {

// Turns the split words of one clause into a query. The action word becomes a class name, which
// finds a keyword object in the cache or makes one through its factory; the comparer word becomes
// an enum value; the keyword then builds the query. Bad words are reported through
// ConditionSource::Fail with a source offset, and the code after those calls relies on Fail not
// returning.
std::string Upper(std::string text) {
    for (char& c : text) {
        // std::toupper is undefined for negative values other than EOF, hence the cast for a char
        // that may be signed.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const auto& word : words) {
        text += (text.empty() ? "" : ", ") + word;
    }
    return text;
}

}  // namespace

std::string GameStateQueryRecord::ToClassName(const std::string& readableActionName) {
    std::string result;
    std::string word;
    auto flush = [&] {
        // Case is judged on the whole word before any letter is written. "hp_BELOW_mAX" gives
        // "Hp", then "BELOW" unchanged, then "Max", so "HpBELOWMax".
        bool hasLower = false;
        for (const char c : word) {
            hasLower = hasLower || std::islower(static_cast<unsigned char>(c)) != 0;
        }
        for (std::size_t i = 0; i < word.size(); ++i) {
            const auto c = static_cast<unsigned char>(word[i]);
            if (!hasLower) {
                result += static_cast<char>(c);
            } else if (i == 0) {
                result += static_cast<char>(std::toupper(c));
            } else {
                result += static_cast<char>(std::tolower(c));
            }
        }
        word.clear();
    };
    for (const char c : readableActionName) {
        if (c == '_' || c == ' ') {
            flush();
        } else {
            word += c;
        }
    }
    // The last word may have no separator after it and needs its own flush. Empty words from
    // doubled or trailing separators add nothing.
    flush();
    return result;
}

std::shared_ptr<IGameStateQueryBuilder> GameStateQueryRecord::GetStateQuery(
    const std::string& readableActionName, const ConditionSource& source, std::size_t offset) {
    const std::string className = ToClassName(readableActionName);
    // The key is the class name, so "at_level_start" and "At_Level_Start" share one keyword
    // object, which then builds the queries of many clauses.
    if (const auto cached = actionBuilderCache.find(className);
        cached != actionBuilderCache.end()) {
        return cached->second;
    }
    const KeywordSet::Factory* factory = keywords_.Find(className);
    if (factory == nullptr) {
        source.Fail(ConditionErrorKind::Argument, offset,
                    readableActionName + " command name is null. Bad command, check your syntax.",
                    "a keyword of " + actionNameSpace + ": " + Joined(keywords_.Words()));
    }
    auto keyword = (*factory)();
    if (keyword == nullptr) {
        source.Fail(ConditionErrorKind::Application, offset,
                    "The type $" + actionNameSpace + "." + className +
                        " does not implement IAction",
                    "a keyword class");
    }
    // Stored only after the null check, so a factory that yields nothing is not cached and is
    // called again next time.
    actionBuilderCache.emplace(className, keyword);
    return keyword;
}

ComparerType GameStateQueryRecord::GetComparer(const std::optional<std::string>& word,
                                               const ConditionSource& source,
                                               std::size_t offset) {
    if (!word || word->empty()) {
        return ComparerType::Equal;
    }
    const std::string upper = Upper(*word);
    if (upper == "GREATER") {
        return ComparerType::Greater;
    }
    if (upper == "EQUAL" || upper == "EQUALS") {
        return ComparerType::Equal;
    }
    if (upper == "LESSER") {
        return ComparerType::Lesser;
    }
    source.Fail(ConditionErrorKind::Format, offset,
                upper + " is not registered as a valid condition comparer.",
                "greater, equal, equals or lesser");
}

std::shared_ptr<GameStateQueryBase> GameStateQueryRecord::FromParameters(
    const RawConditionParameters& parameters, const ConditionSource& source) {
    auto keyword = GetStateQuery(parameters.Action.value_or(""), source, parameters.ActionOffset);
    const ComparerType comparer =
        GetComparer(parameters.Comparer, source, parameters.ComparerOffset);
    // A keyword refuses a word with an ArgumentException, which names a parameter but gives no
    // position in the source; the handler turns that name into an offset.
    try {
        auto query = keyword->Build(comparer, parameters.Obj, parameters.Threshold);
        if (query == nullptr) {
            source.Fail(ConditionErrorKind::Argument, parameters.ActionOffset,
                        *parameters.Action + " builds no query",
                        "a keyword that watches game state");
        }
        return query;
    } catch (const ArgumentException& error) {
        std::size_t at = parameters.ActionOffset;
        std::string expected = "words the keyword accepts";
        if (error.ParamName() == "threshold") {
            // A refused word is marked where it stands. A missing one has no position, so the end
            // of the clause is marked instead. Other parameter names keep the offset of the action
            // word.
            at = parameters.Threshold ? parameters.ThresholdOffset : parameters.EndOffset;
            expected = "an integer threshold after the comparer";
        } else if (error.ParamName() == "object") {
            at = parameters.Obj ? parameters.ObjOffset : parameters.EndOffset;
            expected = "an object word after the keyword";
        }
        std::string message = error.what();
        if (const auto cut = message.find(" (Parameter '"); cut != std::string::npos) {
            // Drops the parameter suffix from the text: "Bad count (Parameter 'threshold')" is cut
            // to "Bad count".
            message.resize(cut);
        }
        source.Fail(ConditionErrorKind::Argument, at, message, expected);
    }
}

}  // namespace korvel::Commons::ConditionalEvents
