// Shared utilities of the script commands: the parameter count check every
// Build starts with, the number and true/false readers, and colour helpers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commons/ftue/IFtueCommand.h"
#include "engine/math/Color.h"

namespace korvel::Commons::Ftue::Commands {

struct NumberFormat {
    char DecimalSeparator = '.';
    char GroupSeparator = ',';
    const char* CurrencySymbol = "\xC2\xA4";  // the generic currency sign
};

class CommandTools {
public:
    CommandTools() = delete;

    // Passes when the command declares no parameter types (it ignores any
    // words) or when the counts match; otherwise fails with
    // "Command: {name} requires {n} parameters. (Parameters: {m})".
    [[nodiscard]] static bool CheckParameterIntegrity(const IFtueCommand& command,
                                                      const std::vector<std::string>& parameters,
                                                      std::string& reason);
    [[nodiscard]] static NumberFormat GetInvariantCulture() { return {}; }

    // "true"/"false" in any letter case, white space around allowed.
    [[nodiscard]] static std::optional<bool> ParseBool(const std::string& text);
    // A decimal 32-bit integer, optional sign, white space around allowed.
    [[nodiscard]] static std::optional<int> ParseInt(const std::string& text);
    // A number in the invariant format with every style: white space, a
    // leading or trailing sign, parentheses for a negative, group
    // separators, an exponent, the currency sign.
    [[nodiscard]] static std::optional<float> ParseFloat(const std::string& text);

    [[nodiscard]] static engine::Color ToTovikColor(unsigned char r, unsigned char g,
                                                    unsigned char b, unsigned char a);
    // Hue, saturation and value each moved by half a turn.
    [[nodiscard]] static engine::Color Invert(const engine::Color& color);
    // Opaque white when the colour's value (of hue, saturation, value) is above
    // one half, otherwise opaque black.
    [[nodiscard]] static engine::Color VInvert(const engine::Color& color);
};

}  // namespace korvel::Commons::Ftue::Commands
