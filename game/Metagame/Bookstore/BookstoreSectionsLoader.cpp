// The bookstore's section data file.
#include "game/Metagame/Bookstore/BookstoreSectionsLoader.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/serialization/JsonSettingsReader.h"
#include "game/Metagame/Tasks/UnlockableItemTask.h"

namespace korvel::Plovets::Metagame {

namespace {

// A currency named by its id alone, as the sections refer to the wallet's currencies.
korvel::Commons::MultipleCurrencySystem::Currency CurrencyNamed(const std::string& id) {
    korvel::Commons::MultipleCurrencySystem::Currency currency;
    currency.currencyId = id;
    return currency;
}

}  // namespace

namespace {

// One item as the file spells it. Read moves options out into the finished item, so the list must
// not be used after the items pass.
struct ItemEntry {
    std::string id;
    std::string sprite;
    std::vector<std::string> options;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("sprite", sprite);
        v("options", options);
    }
};

// One task as the file spells it. The currency, item and dependencies are plain ids here and are
// checked against the rest of the file in Read.
struct TaskEntry {
    std::string id;
    std::string text;
    std::string currency;
    int cost = 0;
    std::vector<std::string> dependencies;
    std::string slot;
    std::string item;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("text", text);
        v("currency", currency);
        v("cost", cost);
        v("dependencies", dependencies);
        v("slot", slot);
        v("item", item);
    }
};

struct RewardEntry {
    std::string currency;
    int amount = 0;
    template <class V>
    void Fields(V& v) {
        v("currency", currency);
        v("amount", amount);
    }
};

struct RewardsEntry {
    std::vector<RewardEntry> currencies;
    int infiniteLivesSeconds = 0;
    template <class V>
    void Fields(V& v) {
        v("currencies", currencies);
        v("infiniteLivesSeconds", infiniteLivesSeconds);
    }
};

// One section as the file spells it. An empty nextSection is allowed and means that no section
// follows.
struct SectionEntry {
    std::string id;
    std::string displayName;
    bool isComingSoon = false;
    std::string freeItemSlot;
    std::string nextSection;
    std::string title;
    std::string message;
    std::vector<TaskEntry> tasks;
    RewardsEntry rewards;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("displayName", displayName);
        v("isComingSoon", isComingSoon);
        v("freeItemSlot", freeItemSlot);
        v("nextSection", nextSection);
        v("title", title);
        v("message", message);
        v("tasks", tasks);
        v("rewards", rewards);
    }
};

// The root of the file. Tasks, rewards and nextSection refer to entries of these lists by id, not
// by position.
struct SectionsFile {
    std::vector<std::string> currencies;
    std::vector<ItemEntry> items;
    std::vector<SectionEntry> sections;
    template <class V>
    void Fields(V& v) {
        v("currencies", currencies);
        v("items", items);
        v("sections", sections);
    }
};

// Builds the field path shown in errors, counting from zero: At("items", 3) gives "items[3]", and
// nested calls give paths such as "sections[0].tasks[2].dependencies[1]".
std::string At(const std::string& list, std::size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

}  // namespace

std::shared_ptr<SectionDataHolder> BookstoreSectionsLoader::ReadFile(
    const std::filesystem::path& file) {
    return Read(engine::JsonSettingsReader::ParseFile(file), file.string());
}

// Errors about the name itself point at the settings file and field, while errors inside the named
// file point at that file, since ReadFile passes its own path as the source.
std::shared_ptr<SectionDataHolder> BookstoreSectionsLoader::ReadBeside(
    const std::filesystem::path& settingsFile, const std::string& fileName,
    const std::string& field) {
    const std::filesystem::path name(fileName);
    // Only a plain file name: the setting cannot point the game elsewhere.
    if (name.empty() || name != name.filename() || name == "." || name == "..") {
        engine::JsonSettingsReader::Fail(settingsFile.string(), field,
                                         "must be a file name in the settings folder");
    }
    return ReadFile(settingsFile.parent_path() / name);
}

// Works in passes: currencies, items, section ids, sections with their tasks, and last the
// dependencies. Each pass looks up only names that an earlier one, or its own earlier steps,
// collected, so the order matters. The first problem throws out of fail, and no half-built holder
// is returned.
std::shared_ptr<SectionDataHolder> BookstoreSectionsLoader::Read(const nlohmann::json& document,
                                                                 const std::string& source) {
    SectionsFile data;
    engine::JsonSettingsReader::Read(document, data, source);
    const auto fail = [&source](const std::string& path, const std::string& problem) {
        engine::JsonSettingsReader::Fail(source, path, problem);
    };
    auto holder = std::make_shared<SectionDataHolder>();

    std::set<std::string> currencyIds;
    for (std::size_t i = 0; i < data.currencies.size(); ++i) {
        const auto& id = data.currencies[i];
        // insert reports false in second when the id is already there, so one call both records
        // the id and finds a repeat.
        if (id.empty() || !currencyIds.insert(id).second) {
            fail(At("currencies", i), "must be a currency id listed once");
        }
        holder->currencies.push_back(CurrencyNamed(id));
    }

    // Tasks that name the same item share the one object kept here.
    std::map<std::string, std::shared_ptr<const PlovetsMetaItem>> items;
    for (std::size_t i = 0; i < data.items.size(); ++i) {
        auto& entry = data.items[i];
        const std::string path = At("items", i);
        if (entry.id.empty() || items.contains(entry.id)) {
            fail(path + ".id", "must be an item id listed once");
        }
        if (entry.options.size() < 2 || entry.options.size() > 3) {
            fail(path + ".options", "must list two or three looks");
        }
        for (std::size_t o = 0; o < entry.options.size(); ++o) {
            if (entry.options[o].empty()) {
                fail(At(path + ".options", o), "must name a look");
            }
        }
        // The options are moved only after the checks above have read them. The id is known to be
        // new, so emplace does insert.
        items.emplace(entry.id, std::make_shared<PlovetsMetaItem>(PlovetsMetaItem{
                                    entry.id, entry.sprite, std::move(entry.options)}));
    }

    // All section ids are gathered before any section is built, so that nextSection can name a
    // later entry: the first section may point to the second.
    std::set<std::string> sectionIds;
    for (std::size_t s = 0; s < data.sections.size(); ++s) {
        if (data.sections[s].id.empty() || !sectionIds.insert(data.sections[s].id).second) {
            fail(At("sections", s) + ".id", "must be a section id listed once");
        }
    }
    // Both collections span all sections, so a task id or slot used in one section is refused in
    // every other one too.
    std::map<std::string, std::shared_ptr<UnlockableItemTask>> tasks;
    std::set<std::string> slots;
    for (std::size_t s = 0; s < data.sections.size(); ++s) {
        const auto& entry = data.sections[s];
        const std::string path = At("sections", s);
        if (!entry.nextSection.empty() && !sectionIds.contains(entry.nextSection)) {
            fail(path + ".nextSection", "names no section: '" + entry.nextSection + "'");
        }
        auto section = std::make_shared<PlovetsMetaSection>();
        // The id becomes the section's name, which is the key BookstoreSystem files it under and
        // looks it up by.
        section->name = entry.id;
        section->displayName = entry.displayName;
        section->IsComingSoon = entry.isComingSoon;
        section->ItemControllerToAutoUnlock = entry.freeItemSlot;
        section->SectionToUnlockOnCompletion = entry.nextSection;
        section->TitleToDisplay = entry.title;
        section->MessageToDisplay = entry.message;
        for (std::size_t r = 0; r < entry.rewards.currencies.size(); ++r) {
            const auto& reward = entry.rewards.currencies[r];
            // A reward may use only a currency from the file's own list, even if the wallet knows
            // others.
            if (!currencyIds.contains(reward.currency)) {
                fail(At(path + ".rewards.currencies", r) + ".currency",
                     "names no listed currency: '" + reward.currency + "'");
            }
            section->Rewards.currencyRewards.push_back(
                {CurrencyNamed(reward.currency),
                 reward.amount});
        }
        section->Rewards.infiniteLivesDuration = entry.rewards.infiniteLivesSeconds;
        for (std::size_t t = 0; t < entry.tasks.size(); ++t) {
            const auto& taskEntry = entry.tasks[t];
            const std::string taskPath = At(path + ".tasks", t);
            if (taskEntry.id.empty() || tasks.contains(taskEntry.id)) {
                fail(taskPath + ".id", "must be a task id listed once");
            }
            if (!currencyIds.contains(taskEntry.currency)) {
                fail(taskPath + ".currency", "names no listed currency: '" + taskEntry.currency + "'");
            }
            if (taskEntry.cost < 0) {
                fail(taskPath + ".cost", "must not be negative");
            }
            auto item = items.find(taskEntry.item);
            // This has to throw before item->second is used further down, as the end iterator
            // points to nothing.
            if (item == items.end()) {
                fail(taskPath + ".item", "names no item: '" + taskEntry.item + "'");
            }
            if (taskEntry.slot.empty() || !slots.insert(taskEntry.slot).second) {
                fail(taskPath + ".slot", "must be a slot no other task fills");
            }
            auto task = std::make_shared<UnlockableItemTask>(
                taskEntry.id, taskEntry.text,
                CurrencyNamed(taskEntry.currency),
                taskEntry.cost);
            // Each task from the file fills exactly one slot, and BookstoreSystem unlocks the slot
            // of the first entry.
            task->Items.push_back({taskEntry.slot, item->second});
            // The map and the section hold the same task object, so the dependencies set in the
            // last pass show up in the section as well.
            tasks.emplace(taskEntry.id, task);
            section->Tasks.push_back(task);
        }
        // Sections keep the file's order in All.
        holder->All.push_back(std::move(section));
    }
    // Dependencies may name a task of any section, defined before or after.
    for (std::size_t s = 0; s < data.sections.size(); ++s) {
        for (std::size_t t = 0; t < data.sections[s].tasks.size(); ++t) {
            const auto& taskEntry = data.sections[s].tasks[t];
            // This needs a pass of its own, because a dependency can only be found once the tasks
            // of all sections are in the map. A first section's task may thus wait for one in the
            // third.
            std::vector<std::shared_ptr<Task>> needs;
            for (std::size_t d = 0; d < taskEntry.dependencies.size(); ++d) {
                auto found = tasks.find(taskEntry.dependencies[d]);
                // A task that lists its own id is refused like an unknown one, since it would wait
                // for itself.
                if (found == tasks.end() || found->first == taskEntry.id) {
                    fail(At(At(At("sections", s) + ".tasks", t) + ".dependencies", d),
                         "names no other task: '" + taskEntry.dependencies[d] + "'");
                }
                needs.push_back(found->second);
            }
            // at() always finds the task, as the previous pass stored every id. A task without
            // dependencies gets an empty list.
            tasks.at(taskEntry.id)->SetDependencies(needs);
        }
    }
    return holder;
}

}  // namespace korvel::Plovets::Metagame
