// JSON form of the registry's settings.
#include "commons/support/SupportSystemParametersReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/serialization/Json.h"

namespace korvel::Commons::Support {

namespace {

// Turns the JSON settings into a SupportSystemParameters and refuses bad input with
// std::invalid_argument. ReadFile parses the file and passes the result to Read, which fills one
// SystemEntry per list item in file order. CheckStartOrder then runs over the finished list, since
// a dependency may name an entry that comes later. Nothing is returned unless every step passes.
[[noreturn]] void Fail(const std::string& source, const std::string& field,
                       const std::string& problem) {
    throw std::invalid_argument("[SupportSystem] " + source + ": " + field + ": " + problem);
}

std::string ReadString(const nlohmann::json& entry, const char* name, const std::string& source,
                       const std::string& where, bool required) {
    auto found = entry.find(name);
    // An explicit null counts as absent: it fails for a required field and gives an empty text for
    // an optional one.
    if (found == entry.end() || found->is_null()) {
        if (required) {
            Fail(source, where + name, "missing");
        }
        return {};
    }
    if (!found->is_string()) {
        Fail(source, where + name, "expected a text");
    }
    return found->get<std::string>();
}

// The registry starts a wrapper only once its dependencies are ready, and
// the game only once every essential wrapper is: a table with no wrapper, a
// repeated name, a dependency on a name that is not listed or a cycle would
// hold the start-up for ever, so each is refused with the file.
void CheckStartOrder(const SupportSystemParameters& parameters, const std::string& source) {
    const auto& entries = parameters.Record;
    if (entries.empty()) {
        Fail(source, "Record", "lists no support system; the game could never start");
    }
    // Keyed by TypeName alone, because dependencies use that short name. Two classes with the same
    // name in different namespaces therefore count as a duplicate.
    std::map<std::string, std::size_t> indexOf;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!indexOf.emplace(entries[i].TypeName, i).second) {
            Fail(source, "Record[" + std::to_string(i) + "].TypeName",
                 entries[i].TypeName + " is listed more than once");
        }
    }
    // This must finish before the walk below, whose indexOf.at would otherwise throw
    // std::out_of_range for an unlisted name, without the source and field.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (const auto& dependency : entries[i].Dependencies) {
            if (!indexOf.contains(dependency)) {
                Fail(source, "Record[" + std::to_string(i) + "].Dependencies",
                     dependency + " is not a support system of this list");
            }
        }
    }
    // Depth-first walk; meeting an entry still on the path closes a cycle.
    enum class Mark { Unseen, OnPath, Done };
    // Done marks entries whose dependencies have all been followed, so a wrapper that several
    // others share is walked only once and is not mistaken for a cycle.
    std::vector<Mark> marks(entries.size(), Mark::Unseen);
    std::vector<std::size_t> path;
    std::function<void(std::size_t)> visit = [&](std::size_t i) {
        // Marked before its dependencies are looked at, so an entry that depends on itself is
        // caught too and reported as "A -> A".
        marks[i] = Mark::OnPath;
        path.push_back(i);
        for (const auto& dependency : entries[i].Dependencies) {
            const std::size_t next = indexOf.at(dependency);
            if (marks[next] == Mark::OnPath) {
                std::string cycle;
                // The path may begin with entries that only lead to the cycle, so the text starts
                // at the repeated one. With A needing B, B needing C and C needing B, the path is
                // A, B, C and the message reads "B -> C -> B".
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) {
                    cycle += entries[*it].TypeName + " -> ";
                }
                Fail(source, "Record[" + std::to_string(i) + "].Dependencies",
                     "the wrappers wait on each other: " + cycle + entries[next].TypeName);
            }
            if (marks[next] == Mark::Unseen) {
                visit(next);
            }
        }
        path.pop_back();
        marks[i] = Mark::Done;
    };
    // One walk reaches only what its first entry depends on, directly or indirectly, so each entry
    // still unseen starts another.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (marks[i] == Mark::Unseen) {
            visit(i);
        }
    }
}

}  // namespace

std::shared_ptr<SupportSystemParameters> SupportSystemParametersReader::Read(
    const nlohmann::json& json, const SupportSystemFactory& factory, const std::string& source) {
    if (!json.is_object()) {
        Fail(source, "(root)", "expected an object");
    }
    auto record = json.find("Record");
    if (record == json.end() || !record->is_array()) {
        Fail(source, "Record", "expected a list of entries");
    }
    auto parameters = std::make_shared<SupportSystemParameters>();
    for (std::size_t i = 0; i < record->size(); ++i) {
        const auto& item = (*record)[i];
        const std::string where = "Record[" + std::to_string(i) + "].";
        if (!item.is_object()) {
            Fail(source, "Record[" + std::to_string(i) + "]", "expected an object");
        }
        SystemEntry entry;
        entry.TypeName = ReadString(item, "TypeName", source, where, true);
        entry.NameSpace = ReadString(item, "NameSpace", source, where, false);
        entry.Assembly = ReadString(item, "Assembly", source, where, false);
        // When absent, the entry keeps its default of false. Unlike the other optional fields, an
        // explicit null is refused here, as it is not a boolean.
        if (auto essential = item.find("IsEssentialToLaunch"); essential != item.end()) {
            if (!essential->is_boolean()) {
                Fail(source, where + "IsEssentialToLaunch", "expected true or false");
            }
            entry.IsEssentialToLaunch = essential->get<bool>();
        }
        if (auto deps = item.find("Dependencies"); deps != item.end() && !deps->is_null()) {
            if (!deps->is_array()) {
                Fail(source, where + "Dependencies", "expected a list of type names");
            }
            for (const auto& dep : *deps) {
                if (!dep.is_string()) {
                    Fail(source, where + "Dependencies", "expected a list of type names");
                }
                entry.Dependencies.push_back(dep.get<std::string>());
            }
        }
        // The reader is looked up only when a record is given, so a class without one is accepted
        // as long as Parameters is absent or null. The look-up also yields nothing for a class
        // missing from the table, which ends in the same error.
        if (auto own = item.find("Parameters"); own != item.end() && !own->is_null()) {
            const std::string fullName =
                SupportSystemFactory::FullName(entry.NameSpace, entry.TypeName, entry.Assembly);
            const auto* reader = factory.FindParameterReader(fullName);
            if (reader == nullptr) {
                Fail(source, where + "Parameters", fullName + " takes no settings record");
            }
            // Whatever standard exception the class's reader throws, it leaves here as
            // std::invalid_argument with the source and the entry's position put in front of its
            // text.
            try {
                entry.Parameters = (*reader)(*own);
            } catch (const std::exception& error) {
                Fail(source, where + "Parameters", error.what());
            }
        }
        parameters->Record.push_back(std::move(entry));
    }
    CheckStartOrder(*parameters, source);
    return parameters;
}

std::shared_ptr<SupportSystemParameters> SupportSystemParametersReader::ReadFile(
    const std::string& path, const SupportSystemFactory& factory) {
    nlohmann::json json;
    try {
        json = engine::Json::ParseFile(path, "SupportSystem");
    } catch (const std::exception& error) {
        // Parse failures are rethrown under the type Read uses, so callers can handle a bad file
        // and bad contents in one place.
        throw std::invalid_argument(error.what());
    }
    return Read(json, factory, path);
}

}  // namespace korvel::Commons::Support
