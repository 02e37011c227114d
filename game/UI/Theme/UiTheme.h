// The game's look in one record (assets/Settings/UiTheme.json): the palette,
// the sizes of texts, corners and controls in reference-canvas units, the
// font files of the display and icon faces, the icon glyphs by name, and the
// timing of the UI's own motion. Every view and template builder takes its
// colours and sizes from here.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/ParticleBurstSettings.h"

namespace korvel::Plovets::UI {

struct UiPalette {
    engine::Color Background;
    engine::Color Surface;
    engine::Color Primary;
    engine::Color PrimaryDark;
    engine::Color Accent;
    engine::Color Text;
    engine::Color TextMuted;
    engine::Color TextOnPrimary;
    engine::Color Track;
    engine::Color Overlay;
    engine::Color Shadow;
    engine::Color Coin;
    engine::Color Heart;
    engine::Color Success;
    engine::Color Danger;
    // The level screen's difficulty marks and the frost of a frozen clock.
    engine::Color Hard;
    engine::Color VeryHard;
    engine::Color Frost;
    // The paper the level and the bookstore's home screen lie on: the cameras' background.
    engine::Color Paper;

    template <class V>
    void Fields(V& v) {
        v("Background", Background);
        v("Surface", Surface);
        v("Primary", Primary);
        v("PrimaryDark", PrimaryDark);
        v("Accent", Accent);
        v("Text", Text);
        v("TextMuted", TextMuted);
        v("TextOnPrimary", TextOnPrimary);
        v("Track", Track);
        v("Overlay", Overlay);
        v("Shadow", Shadow);
        v("Coin", Coin);
        v("Heart", Heart);
        v("Success", Success);
        v("Danger", Danger);
        v("Hard", Hard);
        v("VeryHard", VeryHard);
        v("Frost", Frost);
        v("Paper", Paper);
    }
};

struct UiSizes {
    float TitleFontSize = 0;
    float HeadingFontSize = 0;
    float BodyFontSize = 0;
    float SmallFontSize = 0;
    float ButtonFontSize = 0;
    float IconFontSize = 0;
    // Corner radius as a part of the shorter side (0.5 makes a pill).
    float CornerRadius = 0;
    float Padding = 0;
    float ButtonWidth = 0;
    float ButtonHeight = 0;
    float PopupWidth = 0;
    float PopupHeight = 0;
    float BarHeight = 0;
    float ProgressBarWidth = 0;
    float ProgressBarHeight = 0;

    template <class V>
    void Fields(V& v) {
        v("TitleFontSize", TitleFontSize);
        v("HeadingFontSize", HeadingFontSize);
        v("BodyFontSize", BodyFontSize);
        v("SmallFontSize", SmallFontSize);
        v("ButtonFontSize", ButtonFontSize);
        v("IconFontSize", IconFontSize);
        v("CornerRadius", CornerRadius);
        v("Padding", Padding);
        v("ButtonWidth", ButtonWidth);
        v("ButtonHeight", ButtonHeight);
        v("PopupWidth", PopupWidth);
        v("PopupHeight", PopupHeight);
        v("BarHeight", BarHeight);
        v("ProgressBarWidth", ProgressBarWidth);
        v("ProgressBarHeight", ProgressBarHeight);
    }
};

struct UiFontFiles {
    std::string Regular;
    std::string Bold;

    template <class V>
    void Fields(V& v) {
        v("Regular", Regular);
        v("Bold", Bold);
    }
};

struct UiFonts {
    UiFontFiles Display;
    UiFontFiles Icons;

    template <class V>
    void Fields(V& v) {
        v("Display", Display);
        v("Icons", Icons);
    }
};

struct UiMotion {
    // Seconds per step of the launch bar.
    float LaunchBarStepSeconds = 0;
    // The launch screen stays at least this long (0: it ends on the frame
    // after the services are ready).
    float LaunchMinimumSeconds = 0;
    // Seconds of one pass of a tutorial hand (a tap, or a drag and its rest).
    float TutorialHandSeconds = 1.6f;

    template <class V>
    void Fields(V& v) {
        v("LaunchBarStepSeconds", LaunchBarStepSeconds);
        v("LaunchMinimumSeconds", LaunchMinimumSeconds);
        v("TutorialHandSeconds", TutorialHandSeconds);
    }
};

// How the reward layer's bursts fly, in seconds: the pause before a burst appears, the wait
// of each icon before it sets off (between a minimum and a maximum), how many icons of a
// burst fly, how long one flight lasts, the gap before the next icon follows, and the pause
// between the items of a bundle.
struct UiRewardBursts {
    float InitialDelayForSpawn = 0;
    float MinDelayBeforeMovement = 0;
    float MaxDelayBeforeMovement = 0;
    int IconsToMove = 1;
    float MinMoveDuration = 0;
    float MaxMoveDuration = 0;
    float MinDelayForNextMovement = 0;
    float MaxDelayForNextMovement = 0;
    float BundleDelayBetweenRewardAnimations = 0;

    template <class V>
    void Fields(V& v) {
        v("InitialDelayForSpawn", InitialDelayForSpawn);
        v("MinDelayBeforeMovement", MinDelayBeforeMovement);
        v("MaxDelayBeforeMovement", MaxDelayBeforeMovement);
        v("IconsToMove", IconsToMove);
        v("MinMoveDuration", MinMoveDuration);
        v("MaxMoveDuration", MaxMoveDuration);
        v("MinDelayForNextMovement", MinDelayForNextMovement);
        v("MaxDelayForNextMovement", MaxDelayForNextMovement);
        v("BundleDelayBetweenRewardAnimations", BundleDelayBetweenRewardAnimations);
    }
};

// The in-level offers' timing: how long a video offer waits before it shows its no-thanks
// button, how many coins one flying coin of the gold offer stands for, how long the
// skip-token animation plays, and the golden-hammer offer: the shop offer it sells and how many
// bought hammers one flying hammer stands for.
struct UiOffers {
    float NoThanksButtonDelaySeconds = 0;
    int GoldCoinsPerIcon = 1;
    float SkipTokenAnimationSeconds = 0;
    std::string GoldenHammerShopOfferId;
    int GoldenHammersPerIcon = 1;
    // Seconds before the no-ads offer's no-thanks button shows.
    float NoAdsNoThanksButtonDelaySeconds = 0;
    // The shop offer the no-internet blocker's no-ads button buys.
    std::string NoInternetNoAdsShopOfferId;

    template <class V>
    void Fields(V& v) {
        v("NoThanksButtonDelaySeconds", NoThanksButtonDelaySeconds);
        v("GoldCoinsPerIcon", GoldCoinsPerIcon);
        v("SkipTokenAnimationSeconds", SkipTokenAnimationSeconds);
        v("GoldenHammerShopOfferId", GoldenHammerShopOfferId);
        v("GoldenHammersPerIcon", GoldenHammersPerIcon);
        v("NoAdsNoThanksButtonDelaySeconds", NoAdsNoThanksButtonDelaySeconds);
        v("NoInternetNoAdsShopOfferId", NoInternetNoAdsShopOfferId);
    }
};

// The shop tab's list: how far (canvas units) one wheel notch scrolls it, and the sparkle of
// its coin and bundle tiles: one burst around the tile's picture every so many real seconds
// while the picture is wholly in the visible part of the list, and how far (world units, screen
// pixels) the picture's bottom may dip under the list's bottom edge and still count.
struct UiShop {
    float ListWheelStep = 40.0f;
    float SparkleIntervalSeconds = 1.0f;
    float SparkleBottomOffset = 0.0f;
    engine::ParticleBurstSettings Sparkle;

    template <class V>
    void Fields(V& v) {
        v("ListWheelStep", ListWheelStep);
        v("SparkleIntervalSeconds", SparkleIntervalSeconds);
        v("SparkleBottomOffset", SparkleBottomOffset);
        v("Sparkle", Sparkle);
    }
};

// One button of the booster bar: the booster kind it sells (1 block placer, 2 letter
// indicator, 3 extra time, 4 freeze time), its icon's name and the first level number it
// shows on.
struct UiBoosterButton {
    int Type = 0;
    std::string Icon;
    int LevelNumberToActivate = 1;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Icon", Icon);
        v("LevelNumberToActivate", LevelNumberToActivate);
    }
};

struct UiTheme {
    static constexpr const char* TypeName = "korvel.Plovets.UI.UiTheme";
    // The icons every screen may ask for; the record must name a glyph for each.
    static const std::vector<std::string>& RequiredIcons();

    UiPalette Palette;
    UiSizes Sizes;
    UiFonts Fonts;
    // Icon name -> the glyph's code point in hex ("e263").
    std::map<std::string, std::string> Icons;
    UiMotion Motion;
    // The booster bar's buttons, left to right.
    std::vector<UiBoosterButton> BoosterButtons;
    UiOffers Offers;
    UiShop Shop;
    UiRewardBursts RewardBursts;

    // Reads and checks the record: a missing or ill-typed field, an icon
    // without a glyph or a code point that is not hex stops with a
    // SettingsError naming the file and field. A font file that is missing
    // only warns: its face is drawn in DejaVu.
    static UiTheme Load(const std::filesystem::path& file);
    // The UTF-8 text of a named icon; an unknown name is an empty text.
    std::string Icon(const std::string& name) const;
    // Gives the display and icon font files to the running engine's painters.
    void ApplyFonts() const;

    template <class V>
    void Fields(V& v) {
        v("Palette", Palette);
        v("Sizes", Sizes);
        v("Fonts", Fonts);
        v("Icons", Icons);
        v("Motion", Motion);
        v("BoosterButtons", BoosterButtons);
        v("Offers", Offers);
        v("Shop", Shop);
        v("RewardBursts", RewardBursts);
    }
};

}  // namespace korvel::Plovets::UI
