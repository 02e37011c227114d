// A system's record in the game's save store under its own key, for the providers that hand a
// library its record: the stored one, or a new empty one in its place (a record that cannot be
// read is set aside, the file kept, and a fresh one starts); Save puts it back.
#pragma once

#include <cstdint>
#include <memory>

#include "commons/Persistence/Persistence.h"

namespace korvel::Plovets::Monetization {

template <class Interface, class Record>
class StoredRecordProvider : public Interface {
public:
    StoredRecordProvider(korvel::Commons::Persistence& store, std::int32_t key)
        : store_(store), key_(key) {}

    std::shared_ptr<Record> GetPersistence() override {
        record_ = store_.GetCheckedData(key_, std::make_shared<Record>());
        if (!record_) {
            record_ = std::make_shared<Record>();
            store_.SetData(key_, record_);
        }
        return record_;
    }
    void Save(bool writeFile) override {
        if (!record_)
            return;
        store_.SetData(key_, record_);
        if (writeFile)
            store_.Save();
    }

private:
    korvel::Commons::Persistence& store_;
    std::int32_t key_;
    std::shared_ptr<Record> record_;
};

}  // namespace korvel::Plovets::Monetization
