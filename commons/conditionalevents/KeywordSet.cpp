// Keyword table lookups.
#include "commons/conditionalevents/KeywordSet.h"

#include <cctype>
#include <stdexcept>

namespace korvel::Commons::ConditionalEvents {

// Keeps a map from class name to factory and derives the snake_case word of a class name from its
// capitals. Add relies on emplace, which leaves an existing entry in place and reports false, so
// the first factory survives the throw. Words converts the keys anew on each call.
void KeywordSet::Add(const std::string& className, Factory factory) {
    if (!factories_.emplace(className, std::move(factory)).second) {
        throw std::invalid_argument("[Conditions] Keyword " + className + " is listed twice");
    }
}

const KeywordSet::Factory* KeywordSet::Find(const std::string& className) const {
    const auto it = factories_.find(className);
    // Elements of a std::map do not move, so the pointer stays good across later Add calls.
    return it == factories_.end() ? nullptr : &it->second;
}

std::vector<std::string> KeywordSet::Words() const {
    std::vector<std::string> words;
    words.reserve(factories_.size());
    for (const auto& entry : factories_) {
        words.push_back(WordOf(entry.first));
    }
    return words;
}

std::string KeywordSet::WordOf(const std::string& className) {
    std::string word;
    for (std::size_t i = 0; i < className.size(); ++i) {
        const auto c = static_cast<unsigned char>(className[i]);
        if (std::isupper(c) != 0) {
            // A leading capital gets no underscore but each later one does, so "HTTPCode" becomes
            // "h_t_t_p_code".
            if (i > 0) {
                word += '_';
            }
            word += static_cast<char>(std::tolower(c));
        } else {
            word += static_cast<char>(c);
        }
    }
    return word;
}

}  // namespace korvel::Commons::ConditionalEvents
