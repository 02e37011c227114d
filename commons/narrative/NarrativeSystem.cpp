// The narrative dialogs' tables and their lines.
#include "commons/narrative/NarrativeSystem.h"

#include <stdexcept>

#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::Narrative {

// Turns a settings record into two tables, characters by id and lines by key, and shows lines from
// them. Create only stores the record; Initialize must run before a line can be found, and running
// it again rebuilds both tables. DisplayDialog lets Problem check the line, its character and its
// text, then joins them into a NarrativeDisplayData for the view, or for the log when no view is
// set.
std::shared_ptr<NarrativeSystem> NarrativeSystem::Create(
    const std::shared_ptr<ISystemParameters>& record) {
    auto system = std::make_shared<NarrativeSystem>();
    system->parameters = std::dynamic_pointer_cast<NarrativeSystemParameters>(record);
    return system;
}

void NarrativeSystem::Initialize() {
    dialogs.clear();
    characters.clear();
    if (!parameters) {
        return;
    }
    // The characters of all scenes share one table, so a line may name a character that another
    // scene defines.
    for (const auto& scene : parameters->narativeScenes) {
        for (const auto& character : scene.characters) {
            characters.emplace(character.id, character);
        }
    }
    for (const auto& scene : parameters->narativeScenes) {
        for (const auto& dialog : scene.dialogs) {
            // Line "intro" of scene "Start" gets the key "Start.intro", so two scenes may use the
            // same dialog id.
            const std::string key = scene.name + "." + dialog.id;
            if (!dialogs.emplace(key, dialog).second) {
                throw std::invalid_argument("[NarrativeSystem] The dialog " + key +
                                            " is defined twice (narativeScenes." + scene.name +
                                            ".dialogs)");
            }
        }
    }
}

std::vector<std::string> NarrativeSystem::DialogKeys() const {
    std::vector<std::string> keys;
    // The map is ordered, so the keys come out sorted.
    for (const auto& [key, dialog] : dialogs) {
        keys.push_back(key);
    }
    return keys;
}

std::optional<std::string> NarrativeSystem::Problem(const std::string& id) const {
    const auto dialog = dialogs.find(id);
    if (dialog == dialogs.end()) {
        return "[NarrativeSystem] There is no dialog " + id;
    }
    if (characters.count(dialog->second.charId) == 0) {
        return "[NarrativeSystem] The dialog " + id + " names character " + dialog->second.charId +
               ", which no scene defines";
    }
    // An empty textId means defaultText is used and needs no check. Otherwise a text source must
    // be set and must know the id.
    if (!dialog->second.textId.empty() &&
        !(textSource_ && textSource_(dialog->second.textId).has_value())) {
        return "[NarrativeSystem] The dialog " + id + " names text " + dialog->second.textId +
               ", which the language file lacks";
    }
    return std::nullopt;
}

void NarrativeSystem::DisplayDialog(const std::string& id, bool willDisplayNext,
                                    bool willDisplayTheOverlay, INarrativeView::OnDone onDone) {
    // This check is what lets the at() calls and the dereferenced text below succeed. The text
    // source is asked a second time there, so it must answer the same way twice.
    if (const auto problem = Problem(id)) {
        throw std::out_of_range(*problem);
    }
    const NarrativeDialogData& dialog = dialogs.at(id);
    const NarrativeCharacterData& character = characters.at(dialog.charId);
    const std::string content =
        dialog.textId.empty() ? dialog.defaultText : *textSource_(dialog.textId);
    const NarrativeDisplayData line(character.name, content, character.image, dialog.fontSize,
                                    dialog.isMirrored, willDisplayNext, willDisplayTheOverlay);
    if (!view_) {
        Utility::Debug::DebugWrapper::Log("[Narrative] " + line.Title() + ": " + line.Content());
        if (onDone) {
            onDone(id);
        }
        return;
    }
    view_->DisplayDialog(line, std::move(onDone));
}

void NarrativeSystem::HideDialog(INarrativeView::OnDone onDone) {
    if (!view_) {
        if (onDone) {
            // No dialog id is known here, so the callback gets an empty string.
            onDone("");
        }
        return;
    }
    view_->HideDialog(std::move(onDone));
}

}  // namespace korvel::Commons::Narrative
