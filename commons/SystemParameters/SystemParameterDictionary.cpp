// Id checks of the system-parameter dictionary.
#include "commons/SystemParameters/SystemParameterDictionary.h"

#include <stdexcept>
#include <string>

namespace korvel::Commons {

// Set overwrites, while Add relies on emplace leaving an occupied id untouched and reporting it;
// At then separates an unknown id, which throws, from a stored empty pointer, which it returns.
void SystemParameterDictionary::Set(int id, std::shared_ptr<ISystemParameters> record) {
    records_[id] = std::move(record);
}

void SystemParameterDictionary::Add(int id, std::shared_ptr<ISystemParameters> record) {
    if (!records_.emplace(id, std::move(record)).second) {
        throw std::invalid_argument("[SystemParameters] A record is already registered under id " +
                                    std::to_string(id));
    }
}

const std::shared_ptr<ISystemParameters>& SystemParameterDictionary::At(int id) const {
    auto found = records_.find(id);
    if (found == records_.end()) {
        throw std::out_of_range("[SystemParameters] No record is registered under id " +
                                std::to_string(id));
    }
    // This is a reference into the map, so a later Set under the same id changes what the caller
    // sees through it.
    return found->second;
}

}  // namespace korvel::Commons
