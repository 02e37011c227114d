// The rows the events and book-quests panels list once they carry game data: a daily level
// (its day and what it asks), a locked book quest (what opens it) and an unlocked one (what
// it asks and how many of its quests are done, as text and as a fill).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace korvel::Plovets::UI::Navigation {

class DailyLevelIndicator final : public engine::Component {
public:
    void Initialize(int day, const std::string& description) {
        if (auto* text = dayText.Get())
            text->SetText(std::to_string(day));
        if (auto* text = descriptionText.Get())
            text->SetText(description);
    }

    engine::Handle<engine::Text> dayText;
    engine::Handle<engine::Text> descriptionText;
};

class LockedBookQuestIndicator final : public engine::Component {
public:
    void Initialize(const std::string& description) {
        if (auto* text = descriptionText.Get())
            text->SetText(description);
    }

    engine::Handle<engine::Text> descriptionText;
};

class UnlockedBookQuestIndicator final : public engine::Component {
public:
    void Initialize(const std::string& description, int completedQuests, int totalQuests) {
        if (auto* text = descriptionText.Get())
            text->SetText(description);
        if (auto* text = progressText.Get())
            text->SetText(std::to_string(completedQuests) + "/" + std::to_string(totalQuests));
        // A book without quests shows an empty bar rather than dividing by zero.
        if (auto* slider = progressFillSlider.Get())
            slider->SetValueWithoutNotify(
                totalQuests > 0 ? static_cast<float>(completedQuests) / static_cast<float>(totalQuests)
                                : 0.0f);
    }
    // The row's play button: book quests cannot be played yet.
    void PlayCommand() {}

    engine::Handle<engine::Text> descriptionText;
    engine::Handle<engine::Text> progressText;
    engine::Handle<engine::Slider> progressFillSlider;
};

}  // namespace korvel::Plovets::UI::Navigation
