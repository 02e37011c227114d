// A language resource as it is stored: a list of id/text entries.
#pragma once

#include <string>
#include <vector>

namespace korvel::Commons::Localization {

struct Entry {
    std::string id;
    std::string text;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("text", text);
    }
};

struct LanguageWrapper {
    std::vector<Entry> entries;

    template <class V>
    void Fields(V& v) {
        v("entries", entries);
    }
};

}  // namespace korvel::Commons::Localization
