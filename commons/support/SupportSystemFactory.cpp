// Look-ups in the wrapper table.
#include "commons/support/SupportSystemFactory.h"

#include <stdexcept>

namespace korvel::Commons::Support {

// Keeps wrapper classes in a map keyed by type name without assembly, and answers look-ups by the
// fuller name that FullName builds. Create and FindParameterReader both go through Find, so they
// accept the same names. Registration throws on an empty maker, which lets Create call the stored
// one unchecked.
void SupportSystemFactory::Register(const std::string& fullTypeName, const std::string& assembly,
                                    Maker maker, ParameterReader parameterReader) {
    if (!maker) {
        throw std::invalid_argument("[SupportSystem] No maker given for " + fullTypeName);
    }
    const bool added =
        entries_
            .emplace(fullTypeName, Entry{assembly, std::move(maker), std::move(parameterReader)})
            .second;
    if (!added) {
        throw std::invalid_argument("[SupportSystem] " + fullTypeName + " is registered twice");
    }
}

std::string SupportSystemFactory::FullName(const std::string& nameSpace,
                                           const std::string& typeName,
                                           const std::string& assembly) {
    // Namespace "A.B", type "C" and assembly "D" give "A.B.C,D"; with only the type set, the
    // result is "C".
    std::string name = nameSpace.empty() ? typeName : nameSpace + "." + typeName;
    if (!assembly.empty()) {
        name += "," + assembly;
    }
    return name;
}

const SupportSystemFactory::Entry* SupportSystemFactory::Find(const std::string& fullName) const {
    const auto comma = fullName.find(',');
    // Without a comma, substr receives npos as its length and takes the whole name.
    const std::string typeName = fullName.substr(0, comma);
    const std::string assembly =
        comma == std::string::npos ? std::string() : fullName.substr(comma + 1);
    auto found = entries_.find(typeName);
    if (found == entries_.end()) {
        return nullptr;
    }
    // The assembly is compared only when the name carries one, so "A.B.C" finds the entry whatever
    // its assembly.
    if (!assembly.empty() && assembly != found->second.assembly) {
        return nullptr;
    }
    return &found->second;
}

std::shared_ptr<ISupportSystem> SupportSystemFactory::Create(const std::string& fullName) const {
    const Entry* entry = Find(fullName);
    return entry == nullptr ? nullptr : entry->maker();
}

const SupportSystemFactory::ParameterReader* SupportSystemFactory::FindParameterReader(
    const std::string& fullName) const {
    const Entry* entry = Find(fullName);
    // The pointer refers into the table's entry, so it must not outlive the factory.
    return entry == nullptr || !entry->parameterReader ? nullptr : &entry->parameterReader;
}

}  // namespace korvel::Commons::Support
