// The narrative dialogs: holds the characters and lines of its settings and
// turns a dialog key ("Scene.dialog") into a line for the narrative view.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/narrative/INarrativeView.h"
#include "commons/narrative/NarrativeSystemParameters.h"

namespace korvel::Commons::Narrative {

class NarrativeSystem final {
public:
    using TextSource = std::function<std::optional<std::string>(const std::string& textId)>;

    // A record that is not NarrativeSystemParameters (or none) gives a system
    // without dialogs.
    static std::shared_ptr<NarrativeSystem> Create(const std::shared_ptr<ISystemParameters>& record);
    NarrativeSystem() = default;
    NarrativeSystem(const NarrativeSystem&) = delete;
    NarrativeSystem& operator=(const NarrativeSystem&) = delete;

    // Characters first (the first definition of an id wins), then the lines;
    // a dialog key defined twice throws std::invalid_argument naming it.
    void Initialize();
    void SetView(std::shared_ptr<INarrativeView> view) { view_ = std::move(view); }
    // Where lines that name a text id find their text (the language file).
    void SetTextSource(TextSource source) { textSource_ = std::move(source); }

    // Shows the line `id`; a missing line, character or text throws
    // std::out_of_range naming it. Without a view the line is only logged and
    // `onDone` hears at once, so no tutorial waits for a dialog nobody shows.
    void DisplayDialog(const std::string& id, bool willDisplayNext, bool willDisplayTheOverlay,
                       INarrativeView::OnDone onDone);
    void HideDialog(INarrativeView::OnDone onDone);

    [[nodiscard]] bool HasDialog(const std::string& id) const { return dialogs.count(id) != 0; }
    // Why the line `id` cannot be shown (no such dialog, character or text); none when it can.
    [[nodiscard]] std::optional<std::string> Problem(const std::string& id) const;
    [[nodiscard]] std::vector<std::string> DialogKeys() const;

private:
    std::shared_ptr<NarrativeSystemParameters> parameters;
    std::shared_ptr<INarrativeView> view_;
    std::map<std::string, NarrativeDialogData> dialogs;
    std::map<std::string, NarrativeCharacterData> characters;
    TextSource textSource_;
};

}  // namespace korvel::Commons::Narrative
