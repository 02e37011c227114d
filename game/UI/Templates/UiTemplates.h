// The game's element templates: a closed table from the template names the
// UI settings use to the builders that fill a new instance, and the layer
// overlays. Every builder takes its colours, sizes, fonts and icons from the
// theme and its words from the language table.
//
// Templates: "LaunchScreen" (the launch screen and its bar), and until their
// views exist, "PlaceholderScreen" (a full screen), "PlaceholderBand" (a band
// along the top) and "PlaceholderPopup" (a card with a close button).
// Overlay: "DimOverlay".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/localization/ILocalizationProvider.h"
#include "commons/sorbel/Data/UiElementTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/Theme/UiTheme.h"

namespace korvel::Plovets::UI::Screens {
struct LevelSuccessScreenSettings;
}
namespace korvel::Plovets::UI::FakeRace {
struct FakeRacePanelSettings;
}

namespace korvel::Plovets::UI::Templates {

// Made with std::make_shared: every builder keeps the table (and so the
// theme and the language) alive for as long as the framework may build.
class UiTemplates : public std::enable_shared_from_this<UiTemplates> {
public:
    // localization may be null: the builders then show the ids' own words.
    UiTemplates(
        std::shared_ptr<const UiTheme> theme,
        std::shared_ptr<const korvel::Commons::Localization::ILocalizationProvider> localization);

    static const std::vector<std::string>& ElementTemplateNames();
    static const std::vector<std::string>& OverlayTemplateNames();

    // Empty for a name that is not in the table.
    korvel::Commons::Sorbel::UiElementBuilder Element(const std::string& name) const;
    engine::TemplateBuilder Overlay(const std::string& name) const;

    const UiTheme& Theme() const { return *theme_; }
    // The success screen's timing and bursts; null: the screen's own defaults, no bursts.
    void SetLevelSuccessSettings(std::shared_ptr<const Screens::LevelSuccessScreenSettings> value) {
        levelSuccess_ = std::move(value);
    }
    const Screens::LevelSuccessScreenSettings* LevelSuccessSettings() const {
        return levelSuccess_.get();
    }
    // The race panel's looks; null: the panel is built without chips or rows.
    void SetFakeRacePanelSettings(std::shared_ptr<const FakeRace::FakeRacePanelSettings> value) {
        fakeRace_ = std::move(value);
    }
    const FakeRace::FakeRacePanelSettings* FakeRacePanelSettings() const { return fakeRace_.get(); }
    // The text of a language id; the id itself (logged) when the table lacks it.
    std::string Text(const std::string& id) const;
    // A rectangle of the given size at a point of its parent (anchor = pivot), moved by offset.
    static engine::RectTransform& PlaceAt(engine::GameObject& part, engine::Vector2 anchor,
                                          engine::Vector2 size,
                                          engine::Vector2 offset = engine::Vector2::zero());
    // "RVSkipFeedbackDisplayPanel" -> "RV Skip Feedback Display".
    static std::string TitleOf(const std::string& elementName);

private:
    std::shared_ptr<const UiTheme> theme_;
    std::shared_ptr<const Screens::LevelSuccessScreenSettings> levelSuccess_;
    std::shared_ptr<const FakeRace::FakeRacePanelSettings> fakeRace_;
    std::shared_ptr<const korvel::Commons::Localization::ILocalizationProvider> localization_;
};

}  // namespace korvel::Plovets::UI::Templates
