// The closed table of classes the meta-plugin host may create by full type
// name ("Namespace.Type,Module"). The game fills it in code with the classes
// it is built with; nothing is ever loaded by name from outside. A saved-record
// class is entered with the save-store access of its own type, since the host
// keeps the record without knowing it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "commons/Persistence/Persistence.h"
#include "commons/metagame/IMetaClass.h"
#include "commons/metagame/IMetaPersistentData.h"

namespace korvel::Commons::MetaGame {

class MetaClassTable {
public:
    using Factory = std::function<std::shared_ptr<IMetaClass>()>;
    // The record under the key, storing `fresh` there when there is none.
    using RecordGet = std::function<std::shared_ptr<IMetaClass>(
        korvel::Commons::Persistence&, std::int32_t, const std::shared_ptr<IMetaClass>& fresh)>;
    using RecordSet = std::function<void(korvel::Commons::Persistence&, std::int32_t,
                                         const std::shared_ptr<IMetaClass>&)>;
    struct Entry {
        Factory create;
        RecordGet getData;  // empty for classes that are not saved records
        RecordSet setData;
    };

    template <class T>
    void Add(const std::string& fullName) {
        static_assert(std::is_base_of_v<IMetaClass, T>);
        static_assert(!std::is_base_of_v<IMetaPersistentData, T>,
                      "a saved record is entered with AddRecord");
        entries[fullName] = Entry{[] { return std::make_shared<T>(); }, {}, {}};
    }

    template <engine::NrbfRecord T>
    void AddRecord(const std::string& fullName) {
        static_assert(std::is_base_of_v<IMetaClass, T>);
        entries[fullName] = Entry{
            [] { return std::make_shared<T>(); },
            [](korvel::Commons::Persistence& store, std::int32_t key,
               const std::shared_ptr<IMetaClass>& fresh) -> std::shared_ptr<IMetaClass> {
                // Something else under the key is set aside (the file is kept) and the
                // fresh record used, so a damaged save never stops the start.
                return store.GetCheckedData<T>(key, std::dynamic_pointer_cast<T>(fresh));
            },
            [](korvel::Commons::Persistence& store, std::int32_t key,
               const std::shared_ptr<IMetaClass>& record) {
                store.SetData<T>(key, std::dynamic_pointer_cast<T>(record));
            }};
    }

    // The entry of the class, or null when the table has none of that name.
    [[nodiscard]] const Entry* Find(const std::string& fullName) const {
        auto found = entries.find(fullName);
        return found == entries.end() ? nullptr : &found->second;
    }

private:
    std::unordered_map<std::string, Entry> entries;
};

}  // namespace korvel::Commons::MetaGame
