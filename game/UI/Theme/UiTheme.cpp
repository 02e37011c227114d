// Loading the theme and using its fonts and icons.
#include "game/UI/Theme/UiTheme.h"

#include "engine/core/Debug.h"
#include "engine/render/FontFaces.h"
#include "engine/serialization/JsonSettingsReader.h"

namespace korvel::Plovets::UI {

namespace {

// Encodes one code point as one to four bytes: the first byte carries the length mark and the top
// bits, and each byte after it carries six more bits under 0x80. The range is not checked here, so
// the caller must pass at most 0x10FFFF; Icon does so by passing on what ParseCodePoint accepted.
std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // For example 0xE263 gives 0xEE here (top four bits 0xE), then 0x89 (middle six bits
        // 0x09), then 0xA3 (low six bits 0x23).
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Reads one to six hex digits of either case, without a prefix, and shifts the value left by four
// bits per digit: "e263" grows through 0xE, 0xE2 and 0xE26 to 0xE263. The result counts only when
// true is returned.
bool ParseCodePoint(const std::string& hex, char32_t& out) {
    // Six digits reach 0xFFFFFF at most, so the shifts below cannot overflow the 32 bits of value.
    if (hex.empty() || hex.size() > 6) {
        return false;
    }
    char32_t value = 0;
    for (char c : hex) {
        value <<= 4;
        if (c >= '0' && c <= '9') {
            value |= static_cast<char32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            value |= static_cast<char32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            value |= static_cast<char32_t>(c - 'A' + 10);
        } else {
            return false;
        }
    }
    // The value is written before its range is judged, so "0" and "110000" change out and still
    // return false. A bad digit returns earlier and leaves out as it was.
    out = value;
    return value > 0 && value <= 0x10FFFF;
}

// An empty path is passed over in silence; a path that is set but not found is logged. Neither
// stops the loading.
void WarnIfMissing(const UiFontFiles& files, const char* face) {
    for (const std::string* path : {&files.Regular, &files.Bold}) {
        if (!path->empty() && !engine::FontFaces::FileExists(*path)) {
            engine::Debug::LogWarning(std::string("[UiTheme] ") + face + " font file '" + *path +
                                      "' is missing; its texts are drawn in DejaVu");
        }
    }
}

// A burst with no icon, a flight of no length or a range upside down would stall or jump.
void CheckRewardBursts(const UiRewardBursts& bursts, const std::string& file) {
    const struct {
        const char* field;
        float value;
    } pauses[] = {
        {"InitialDelayForSpawn", bursts.InitialDelayForSpawn},
        {"MinDelayBeforeMovement", bursts.MinDelayBeforeMovement},
        {"MinDelayForNextMovement", bursts.MinDelayForNextMovement},
        {"BundleDelayBetweenRewardAnimations", bursts.BundleDelayBetweenRewardAnimations}};
    for (const auto& pause : pauses) {
        // Written as a negated comparison so that a NaN, which fails every comparison, is refused
        // together with the negative values.
        if (!(pause.value >= 0.0f)) {
            engine::JsonSettingsReader::Fail(file, std::string("RewardBursts.") + pause.field,
                                             "must not be negative");
        }
    }
    if (bursts.IconsToMove < 1) {
        engine::JsonSettingsReader::Fail(file, "RewardBursts.IconsToMove", "must be 1 or more");
    }
    // Zero is refused too. As MaxMoveDuration must not be below this value, the range check
    // further down makes it positive as well.
    if (!(bursts.MinMoveDuration > 0.0f)) {
        engine::JsonSettingsReader::Fail(file, "RewardBursts.MinMoveDuration", "must be above 0");
    }
    // Each row pairs an upper bound with its lower one. The lower bounds were checked above, so an
    // upper bound that passes here cannot be negative either.
    const struct {
        const char* field;
        float max;
        float min;
        const char* minField;
    } ranges[] = {{"MaxDelayBeforeMovement", bursts.MaxDelayBeforeMovement,
                   bursts.MinDelayBeforeMovement, "MinDelayBeforeMovement"},
                  {"MaxMoveDuration", bursts.MaxMoveDuration, bursts.MinMoveDuration,
                   "MinMoveDuration"},
                  {"MaxDelayForNextMovement", bursts.MaxDelayForNextMovement,
                   bursts.MinDelayForNextMovement, "MinDelayForNextMovement"}};
    for (const auto& range : ranges) {
        // Equal bounds pass: 0.2 and 0.2 give a fixed time instead of a range. A NaN on either
        // side fails.
        if (!(range.max >= range.min)) {
            engine::JsonSettingsReader::Fail(file, std::string("RewardBursts.") + range.field,
                                             std::string("must not be below ") + range.minField);
        }
    }
}

}  // namespace

// Built on the first call and then shared by reference. A name added here must also get a glyph in
// the theme record, or Load refuses that record.
const std::vector<std::string>& UiTheme::RequiredIcons() {
    static const std::vector<std::string> icons{
        "coin",       "heart",       "hammer", "golden_hammer", "block_placer", "letter_indicator",
        "extra_time", "freeze_time", "clock",  "lock",          "key",          "home",
        "pause",      "settings",    "shop",   "close",         "play"};
    return icons;
}

// The record is read first and then checked step by step, and the first rule broken ends the
// loading. The order matters in one place: the booster buttons are checked after the icons,
// because they refer to them by name.
UiTheme UiTheme::Load(const std::filesystem::path& file) {
    UiTheme theme;
    engine::JsonSettingsReader::Read(engine::JsonSettingsReader::ParseFile(file), theme,
                                     file.string());
    for (const std::string& name : RequiredIcons()) {
        if (theme.Icons.count(name) == 0) {
            engine::JsonSettingsReader::Fail(file.string(), "Icons." + name,
                                             "is missing (every screen icon needs a glyph)");
        }
    }
    // Goes through the whole map, not just the required names, so an extra icon with a bad code
    // point is also found at load time rather than as an empty text on screen.
    for (const auto& [name, hex] : theme.Icons) {
        char32_t code = 0;
        if (!ParseCodePoint(hex, code)) {
            engine::JsonSettingsReader::Fail(file.string(), "Icons." + name,
                                             "must be a hex code point such as \"e263\"");
        }
    }
    if (theme.Motion.LaunchBarStepSeconds <= 0.0f) {
        engine::JsonSettingsReader::Fail(file.string(), "Motion.LaunchBarStepSeconds",
                                         "must be above 0");
    }
    if (theme.Motion.LaunchMinimumSeconds < 0.0f) {
        engine::JsonSettingsReader::Fail(file.string(), "Motion.LaunchMinimumSeconds",
                                         "must not be negative");
    }
    if (!(theme.Motion.TutorialHandSeconds > 0.0f)) {
        engine::JsonSettingsReader::Fail(file.string(), "Motion.TutorialHandSeconds",
                                         "must be above 0");
    }
    // The index is put into the reported field name and counts from 0: a wrong kind on the second
    // button is reported as "BoosterButtons[1].Type".
    for (std::size_t i = 0; i < theme.BoosterButtons.size(); ++i) {
        const UiBoosterButton& button = theme.BoosterButtons[i];
        const std::string field = "BoosterButtons[" + std::to_string(i) + "].";
        if (button.Type < 1 || button.Type > 4) {
            engine::JsonSettingsReader::Fail(file.string(), field + "Type",
                                             "must be a booster kind from 1 to 4");
        }
        // It is enough that the name exists in the map, since the code points of all entries have
        // been parsed above.
        if (theme.Icons.count(button.Icon) == 0) {
            engine::JsonSettingsReader::Fail(file.string(), field + "Icon",
                                             "names no icon of \"Icons\"");
        }
        if (button.LevelNumberToActivate < 1) {
            engine::JsonSettingsReader::Fail(file.string(), field + "LevelNumberToActivate",
                                             "must be 1 or more");
        }
    }
    // A coin worth nothing would fly for ever; a negative delay or length means nothing.
    if (theme.Offers.GoldCoinsPerIcon < 1) {
        engine::JsonSettingsReader::Fail(file.string(), "Offers.GoldCoinsPerIcon",
                                         "must be 1 or more");
    }
    if (theme.Offers.GoldenHammersPerIcon < 1) {
        engine::JsonSettingsReader::Fail(file.string(), "Offers.GoldenHammersPerIcon",
                                         "must be 1 or more");
    }
    if (theme.Offers.GoldenHammerShopOfferId.empty()) {
        engine::JsonSettingsReader::Fail(file.string(), "Offers.GoldenHammerShopOfferId",
                                         "must name a shop offer");
    }
    if (theme.Offers.NoInternetNoAdsShopOfferId.empty()) {
        engine::JsonSettingsReader::Fail(file.string(), "Offers.NoInternetNoAdsShopOfferId",
                                         "must name a shop offer");
    }
    if (theme.Offers.NoThanksButtonDelaySeconds < 0.0f) {
        engine::JsonSettingsReader::Fail(file.string(), "Offers.NoThanksButtonDelaySeconds",
                                         "must not be negative");
    }
    if (theme.Offers.NoAdsNoThanksButtonDelaySeconds < 0.0f) {
        engine::JsonSettingsReader::Fail(file.string(), "Offers.NoAdsNoThanksButtonDelaySeconds",
                                         "must not be negative");
    }
    if (theme.Offers.SkipTokenAnimationSeconds <= 0.0f) {
        engine::JsonSettingsReader::Fail(file.string(), "Offers.SkipTokenAnimationSeconds",
                                         "must be above 0");
    }
    if (!(theme.Shop.ListWheelStep > 0.0f)) {
        engine::JsonSettingsReader::Fail(file.string(), "Shop.ListWheelStep", "must be above 0");
    }
    if (!(theme.Shop.SparkleIntervalSeconds > 0.0f)) {
        engine::JsonSettingsReader::Fail(file.string(), "Shop.SparkleIntervalSeconds",
                                         "must be above 0");
    }
    // The sparkle record checks itself; the second argument is the field path it belongs under.
    theme.Shop.Sparkle.Check(file.string(), "Shop.Sparkle");
    CheckRewardBursts(theme.RewardBursts, file.string());
    // The fonts come last because they can no longer fail the loading, only warn.
    WarnIfMissing(theme.Fonts.Display, "display");
    WarnIfMissing(theme.Fonts.Icons, "icon");
    return theme;
}

// Parses the code again on each call. In a theme from Load the code points have passed already, so
// an empty text means an unknown name; a theme filled in by hand can also get one for an
// unreadable code.
std::string UiTheme::Icon(const std::string& name) const {
    auto it = Icons.find(name);
    char32_t code = 0;
    if (it == Icons.end() || !ParseCodePoint(it->second, code)) {
        return {};
    }
    return Utf8(code);
}

// Does nothing while there is no current FontFaces, so it has to be called once the engine has
// one. A later call sets both faces again.
void UiTheme::ApplyFonts() const {
    if (engine::FontFaces* faces = engine::FontFaces::Current()) {
        faces->Set(engine::FontFace::Display, {Fonts.Display.Regular, Fonts.Display.Bold});
        faces->Set(engine::FontFace::Icons, {Fonts.Icons.Regular, Fonts.Icons.Bold});
    }
}

}  // namespace korvel::Plovets::UI
