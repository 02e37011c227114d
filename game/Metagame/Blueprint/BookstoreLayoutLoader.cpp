// Checking the bookstore's layout file.
#include "game/Metagame/Blueprint/BookstoreLayoutLoader.h"

#include <algorithm>
#include <set>

#include "engine/serialization/JsonSettingsReader.h"

namespace korvel::Plovets::Metagame::Blueprint {

namespace {

// Parses the layout, then checks what field reading alone does not: unique ids, matching list
// lengths, positive sizes, names that refer to listed things, and camera values within range.
// Items are checked before sections because slots refer to items and their options, and the camera
// comes last. Each problem is reported with the source name and a path built up from nested list
// positions, such as sections[0].slots[3].guid. The checks rely on a failure not returning, since
// later steps use what earlier ones established. The finished layout is handed out as shared and
// read-only.
std::string At(const std::string& list, std::size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

// Comparing with > also turns down zero and NaN, since any comparison with NaN is false.
bool Positive(const LayoutPoint& size) {
    return size.x > 0.0f && size.y > 0.0f && size.z > 0.0f;
}

}  // namespace

std::shared_ptr<const BookstoreLayout> BookstoreLayoutLoader::ReadFile(
    const std::filesystem::path& file) {
    // The file's path serves twice, to find the document and to name it in error messages.
    return Read(engine::JsonSettingsReader::ParseFile(file), file.string());
}

std::shared_ptr<const BookstoreLayout> BookstoreLayoutLoader::Read(const nlohmann::json& document,
                                                                   const std::string& source) {
    auto layout = std::make_shared<BookstoreLayout>();
    engine::JsonSettingsReader::Read(document, *layout, source);
    const auto fail = [&source](const std::string& path, const std::string& problem) {
        engine::JsonSettingsReader::Fail(source, path, problem);
    };

    std::set<std::string> itemIds;
    for (std::size_t i = 0; i < layout->items.size(); ++i) {
        const auto& item = layout->items[i];
        const std::string path = At("items", i);
        // The empty test comes first; insert then reports false in second when the id is already
        // in the set, so one condition covers both missing and repeated ids.
        if (item.id.empty() || !itemIds.insert(item.id).second) {
            fail(path + ".id", "must be an item id listed once");
        }
        if (item.parts.empty()) {
            fail(path + ".parts", "must list at least one part");
        }
        for (std::size_t p = 0; p < item.parts.size(); ++p) {
            if (!Positive(item.parts[p].size)) {
                fail(At(path + ".parts", p) + ".size", "must be positive on every axis");
            }
        }
        // This set is made anew for each item, so two items may both have an option of the same
        // name.
        std::set<std::string> optionNames;
        for (std::size_t o = 0; o < item.options.size(); ++o) {
            const auto& option = item.options[o];
            const std::string optionPath = At(path + ".options", o);
            if (option.name.empty() || !optionNames.insert(option.name).second) {
                fail(optionPath + ".name", "must be an option name listed once for the item");
            }
            // Colours are matched to parts by position, so the counts must agree: an item with
            // three parts needs exactly three colours in every option.
            if (option.colours.size() != item.parts.size()) {
                fail(optionPath + ".colours", "must give one colour per part (" +
                                                  std::to_string(item.parts.size()) + ")");
            }
            // Leaving sizes out is allowed, but a list that is present must cover every part; an
            // empty list fails too, because the item is already known to have at least one part.
            if (option.sizes) {
                if (option.sizes->size() != item.parts.size()) {
                    fail(optionPath + ".sizes", "must give one size per part (" +
                                                    std::to_string(item.parts.size()) + ")");
                }
                for (std::size_t s = 0; s < option.sizes->size(); ++s) {
                    if (!Positive((*option.sizes)[s])) {
                        fail(At(optionPath + ".sizes", s), "must be positive on every axis");
                    }
                }
            }
        }
    }

    std::set<std::string> sectionIds;
    // Unlike option names, guids are gathered outside the section loop, so a guid used in one
    // section cannot return in another.
    std::set<std::string> guids;
    for (std::size_t s = 0; s < layout->sections.size(); ++s) {
        const auto& section = layout->sections[s];
        const std::string path = At("sections", s);
        if (section.id.empty() || !sectionIds.insert(section.id).second) {
            fail(path + ".id", "must be a section id listed once");
        }
        if (!Positive(section.size)) {
            fail(path + ".size", "must be positive on every axis");
        }
        // The three decor lists share one check. Pointers avoid copying the vectors, and the
        // paired suffix completes the error path, for example sections[1].finish[0].size.
        for (const auto& [list, name] : {std::pair{&section.room, ".room"},
                                         std::pair{&section.finish, ".finish"},
                                         std::pair{&section.locked, ".locked"}}) {
            for (std::size_t d = 0; d < list->size(); ++d) {
                if (!Positive((*list)[d].size)) {
                    fail(At(path + name, d) + ".size", "must be positive on every axis");
                }
            }
        }
        for (std::size_t i = 0; i < section.slots.size(); ++i) {
            const auto& slot = section.slots[i];
            const std::string slotPath = At(path + ".slots", i);
            if (slot.guid.empty() || !guids.insert(slot.guid).second) {
                fail(slotPath + ".guid", "must be a slot guid listed once in the file");
            }
            const LayoutItem* item = layout->FindItem(slot.item);
            if (item == nullptr) {
                // The option check below dereferences item, so this call must not return when the
                // item is unknown.
                fail(slotPath + ".item", "names no listed item: '" + slot.item + "'");
            }
            for (std::size_t o = 0; o < slot.options.size(); ++o) {
                const auto& name = slot.options[o];
                // The name is looked up among this slot's own item's options; one that belongs to
                // another item is turned down. A slot that offers no options passes.
                const bool known = std::any_of(item->options.begin(), item->options.end(),
                                               [&name](const LayoutOption& option) {
                                                   return option.name == name;
                                               });
                if (!known) {
                    fail(At(slotPath + ".options", o),
                         "names no option of item '" + item->id + "': '" + name + "'");
                }
            }
        }
    }
    const BookstoreView& view = layout->camera;
    const auto& moves = view.moves;
    // These checks also run on the default view when the file gives no camera. Each is written as
    // a negated requirement so that NaN fails as well, which a plain <= 0 test would let through.
    if (!(moves.MinCameraSize > 0.0f)) {
        fail("camera.moves.MinCameraSize", "must be positive");
    }
    // Equal sizes are accepted and leave a single zoom level. As the minimum is already known to
    // be positive, the maximum is too.
    if (!(moves.MaxCameraSize >= moves.MinCameraSize)) {
        fail("camera.moves.MaxCameraSize", "must be at least MinCameraSize");
    }
    if (!(moves.BorderCollisionVelocityLossRatio >= 0.0f &&
          moves.BorderCollisionVelocityLossRatio <= 1.0f)) {
        fail("camera.moves.BorderCollisionVelocityLossRatio", "must be between 0 and 1");
    }
    if (!(moves.DampeningMaxSpeed > 0.0f)) {
        fail("camera.moves.DampeningMaxSpeed", "must be positive");
    }
    if (!(moves.AutoZoomInSpeed > 0.0f)) {
        fail("camera.moves.AutoZoomInSpeed", "must be positive");
    }
    if (!(moves.AutoZoomOutSpeed > 0.0f)) {
        fail("camera.moves.AutoZoomOutSpeed", "must be positive");
    }
    // Straight down or level with the floor shows no room.
    if (!(view.pitch >= 10.0f && view.pitch <= 80.0f)) {
        fail("camera.pitch", "must be between 10 and 80 degrees");
    }
    // Both ends are excluded here, so the resting point cannot sit exactly on the top or bottom
    // edge, whereas the pitch limits of 10 and 80 are themselves allowed.
    if (!(view.restHeight > 0.0f && view.restHeight < 1.0f)) {
        fail("camera.restHeight", "must be a fraction of the screen between 0 and 1");
    }
    if (!(view.borderMargin >= 0.0f)) {
        fail("camera.borderMargin", "must not be negative");
    }
    // Zero is a valid duration, so code that divides by this value has to handle it.
    if (!(view.fadeInSeconds >= 0.0f)) {
        fail("camera.fadeInSeconds", "must not be negative");
    }
    return layout;
}

}  // namespace korvel::Plovets::Metagame::Blueprint
