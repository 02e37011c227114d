// The narrative dialogs' tables and their lines.
#include "commons/narrative/NarrativeSystem.h"

#include <stdexcept>

#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::Narrative {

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
    for (const auto& scene : parameters->narativeScenes) {
        for (const auto& character : scene.characters) {
            characters.emplace(character.id, character);
        }
    }
    for (const auto& scene : parameters->narativeScenes) {
        for (const auto& dialog : scene.dialogs) {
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
    for (const auto& [key, dialog] : dialogs) {
        keys.push_back(key);
    }
    return keys;
}

void NarrativeSystem::DisplayDialog(const std::string& id, bool willDisplayNext,
                                    bool willDisplayTheOverlay, INarrativeView::OnDone onDone) {
    const auto dialog = dialogs.find(id);
    if (dialog == dialogs.end()) {
        throw std::out_of_range("[NarrativeSystem] There is no dialog " + id);
    }
    const auto character = characters.find(dialog->second.charId);
    if (character == characters.end()) {
        throw std::out_of_range("[NarrativeSystem] The dialog " + id + " names character " +
                                dialog->second.charId + ", which no scene defines");
    }
    std::string content = dialog->second.defaultText;
    if (!dialog->second.textId.empty()) {
        const auto text = textSource_ ? textSource_(dialog->second.textId) : std::nullopt;
        if (!text) {
            throw std::out_of_range("[NarrativeSystem] The dialog " + id + " names text " +
                                    dialog->second.textId + ", which the language file lacks");
        }
        content = *text;
    }
    const NarrativeDisplayData line(character->second.name, content, character->second.image,
                                    dialog->second.fontSize, dialog->second.isMirrored,
                                    willDisplayNext, willDisplayTheOverlay);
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
            onDone("");
        }
        return;
    }
    view_->HideDialog(std::move(onDone));
}

}  // namespace korvel::Commons::Narrative
