// Checking the roaming characters' file.
#include "game/Metagame/Roaming/RoamingCharactersLoader.h"

#include <algorithm>
#include <set>

#include "engine/serialization/JsonSettingsReader.h"

namespace korvel::Plovets::Metagame::Roaming {

namespace {

// Parses the characters' JSON, fills the records through their Fields methods and then checks them
// against each other and the bookstore layout. Checks run in list order, from a character's own
// fields to its parts, paths and stops. Problems are reported under a path built up level by
// level, such as characters[0].paths[1].checkpoints[2].length, with indices from 0. No return
// follows a failed check, so the code relies on the reader's Fail not coming back.
std::string At(const std::string& list, std::size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

}  // namespace

std::shared_ptr<const RoamingCharacters> RoamingCharactersLoader::ReadFile(
    const std::filesystem::path& file, const Blueprint::BookstoreLayout& layout) {
    return Read(engine::JsonSettingsReader::ParseFile(file), file.string(), layout);
}

std::shared_ptr<const RoamingCharacters> RoamingCharactersLoader::Read(
    const nlohmann::json& document, const std::string& source,
    const Blueprint::BookstoreLayout& layout) {
    auto read = std::make_shared<RoamingCharacters>();
    engine::JsonSettingsReader::Read(document, *read, source);
    const auto fail = [&source](const std::string& path, const std::string& problem) {
        engine::JsonSettingsReader::Fail(source, path, problem);
    };
    // Section ids are gathered once, so the check of each character is a plain lookup.
    std::set<std::string> sections;
    for (const auto& section : layout.sections) {
        sections.insert(section.id);
    }

    std::set<std::string> names;
    for (std::size_t c = 0; c < read->characters.size(); ++c) {
        const auto& character = read->characters[c];
        const std::string path = At("characters", c);
        // The insert doubles as the duplicate test: of two equal names, the later entry is the one
        // reported.
        if (character.name.empty() || !names.insert(character.name).second) {
            fail(path + ".name", "must be a character name listed once");
        }
        if (!sections.contains(character.section)) {
            fail(path + ".section", "must name a section of the layout");
        }
        // Written as a negated comparison so that NaN is refused as well. At speed 0 the walked
        // distance would never grow and the character would stay where it is.
        if (!(character.movementSpeed > 0.0f)) {
            fail(path + ".movementSpeed", "must be above 0");
        }
        // At rate 0 a turn makes no progress, so a character could stay stuck at its first stop.
        if (!(character.rotationSpeed > 0.0f)) {
            fail(path + ".rotationSpeed", "must be above 0");
        }
        // Zero is allowed for both: no height means no bob, and the builder has a fallback for no
        // steps. If both are negative, stepHeight is the one named.
        if (character.stepHeight < 0.0f || character.stepsPerSecond < 0.0f) {
            fail(path + (character.stepHeight < 0.0f ? ".stepHeight" : ".stepsPerSecond"),
                 "must be at least 0");
        }
        if (character.parts.empty()) {
            fail(path + ".parts", "must list at least one part");
        }
        for (std::size_t p = 0; p < character.parts.size(); ++p) {
            const auto& size = character.parts[p].size;
            if (!(size.x > 0.0f && size.y > 0.0f && size.z > 0.0f)) {
                fail(At(path + ".parts", p) + ".size", "must be positive on every axis");
            }
        }
        // Without a path the entity has no spline, and its Tick returns at once.
        if (character.paths.empty()) {
            fail(path + ".paths", "must list at least one path");
        }
        for (std::size_t w = 0; w < character.paths.size(); ++w) {
            const auto& walked = character.paths[w];
            const std::string pathPath = At(path + ".paths", w);
            // Neighbouring curves share an anchor, so each curve after the first adds 3 points: 7
            // passes (6 % 3 = 0), 5 fails (4 % 3 = 1). The size test comes first and also catches
            // an empty list, where the subtraction would wrap.
            if (walked.points.size() < 4 || (walked.points.size() - 1) % 3 != 0) {
                fail(pathPath + ".points",
                     "must hold 3k+1 control points (4, 7, 10, ...), not " +
                         std::to_string(walked.points.size()));
            }
            // Starting at 0 for each path makes the order test refuse a negative first stop too.
            // Lengths 2, 5, 4 fail at the third; equal lengths pass. The entity looks for one stop
            // at a time, so one lying behind it could be missed and hold up those after it.
            float previous = 0.0f;
            for (std::size_t k = 0; k < walked.checkpoints.size(); ++k) {
                const auto& stop = walked.checkpoints[k];
                const std::string stopPath = At(pathPath + ".checkpoints", k);
                if (!(stop.length >= previous)) {
                    fail(stopPath + ".length", "must be at least 0 and not before the stop ahead of it");
                }
                // A wait of 0 is fine: the entity walks on at its next tick.
                if (!(stop.waitDuration >= 0.0f)) {
                    fail(stopPath + ".waitDuration", "must be at least 0");
                }
                // Only the heading is turned to: with a pitch or roll the turn
                // would never come within reach of the target.
                if (stop.targetRotation.x != 0.0f || stop.targetRotation.z != 0.0f) {
                    fail(stopPath + ".targetRotation", "must turn about the vertical only (x and z 0)");
                }
                previous = stop.length;
            }
        }
    }
    return read;
}

}  // namespace korvel::Plovets::Metagame::Roaming
