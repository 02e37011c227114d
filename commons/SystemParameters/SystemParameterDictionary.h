// The system-parameter dictionary: every settings record of the game under
// its fixed integer id. Built once at start-up and read by every feature.
#pragma once

#include <map>
#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons {

class SystemParameterDictionary {
public:
    SystemParameterDictionary() = default;
    SystemParameterDictionary(const SystemParameterDictionary&) = delete;
    SystemParameterDictionary& operator=(const SystemParameterDictionary&) = delete;
    SystemParameterDictionary(SystemParameterDictionary&&) = default;
    SystemParameterDictionary& operator=(SystemParameterDictionary&&) = default;

    // Stores the record under id, replacing what was there.
    void Set(int id, std::shared_ptr<ISystemParameters> record);
    // Stores the record under a new id; an id already present throws
    // std::invalid_argument naming the id.
    void Add(int id, std::shared_ptr<ISystemParameters> record);
    bool Contains(int id) const { return records_.contains(id); }
    // The record under id (possibly empty); an unknown id throws
    // std::out_of_range naming the id.
    const std::shared_ptr<ISystemParameters>& At(int id) const;
    // The record under id as T, or nothing when it is missing or of
    // another type.
    template <class T>
    std::shared_ptr<T> Find(int id) const {
        auto found = records_.find(id);
        return found == records_.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
    }
    std::size_t Count() const { return records_.size(); }

private:
    std::map<int, std::shared_ptr<ISystemParameters>> records_;
};

}  // namespace korvel::Commons
