// Parameter checks and readers of the script commands.
#include "commons/ftue/Commands/CommandTools.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace korvel::Commons::Ftue::Commands {

namespace {

// Turns script words into typed values and does small colour arithmetic, all without keeping
// state. Bad text is reported rather than thrown: the readers answer an empty optional, and the
// count check answers false with a reason. Each reader trims its word first and accepts it only
// when the whole of it is used up. The colour helpers go through ToHsv, and Invert comes back
// through FromHsv.
std::string Trimmed(const std::string& text) {
    std::size_t start = 0;
    std::size_t end = text.size();
    // The cast matters because isspace is undefined for negative char values, which UTF-8 bytes
    // can be.
    while (start < end && std::isspace(static_cast<unsigned char>(text[start])) != 0) {
        ++start;
    }
    while (end > start && std::isspace(static_cast<unsigned char>(text[end - 1])) != 0) {
        --end;
    }
    return text.substr(start, end - start);
}

}  // namespace

bool CommandTools::CheckParameterIntegrity(const IFtueCommand& command,
                                           const std::vector<std::string>& parameters,
                                           std::string& reason) {
    reason.clear();
    const auto types = command.ParameterTypes();
    // No declared types differs from an empty list: an empty list still rejects a line that has
    // one word.
    if (!types.has_value() || types->size() == parameters.size()) {
        return true;
    }
    reason = "Command: " + command.Name() + " requires " + std::to_string(types->size()) +
             " parameters. (Parameters: " + std::to_string(parameters.size()) + ")";
    return false;
}

std::optional<bool> CommandTools::ParseBool(const std::string& text) {
    std::string word = Trimmed(text);
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (word == "true") {
        return true;
    }
    if (word == "false") {
        return false;
    }
    return std::nullopt;
}

std::optional<int> CommandTools::ParseInt(const std::string& text) {
    std::string word = Trimmed(text);
    // from_chars takes no leading plus, so it is removed here; "+-5" is refused, as the rest would
    // otherwise read as -5.
    if (!word.empty() && word.front() == '+') {
        word.erase(0, 1);
        if (!word.empty() && word.front() == '-') {
            return std::nullopt;
        }
    }
    int value = 0;
    const char* begin = word.data();
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // "12a" stops early and 2147483648 is out of range; both give an empty result.
    if (word.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> CommandTools::ParseFloat(const std::string& text) {
    const NumberFormat format = GetInvariantCulture();
    std::string word = Trimmed(text);
    const std::string currency = format.CurrencySymbol;
    // Ends because each pass erases a non-empty symbol.
    for (auto at = word.find(currency); at != std::string::npos; at = word.find(currency)) {
        word.erase(at, currency.size());
    }
    word = Trimmed(word);
    bool negative = false;
    if (word.size() >= 2 && word.front() == '(' && word.back() == ')') {
        negative = true;
        word = Trimmed(word.substr(1, word.size() - 2));
    }
    int signs = 0;
    if (!word.empty() && (word.front() == '+' || word.front() == '-')) {
        // Flips rather than sets the sign, as parentheses may already have made it negative.
        negative = negative != (word.front() == '-');
        word.erase(0, 1);
        ++signs;
    }
    if (!word.empty() && (word.back() == '+' || word.back() == '-')) {
        negative = negative != (word.back() == '-');
        word.pop_back();
        ++signs;
    }
    // A sign at both ends, as in "+5-", is refused.
    if (signs > 1) {
        return std::nullopt;
    }
    word = Trimmed(word);
    // Group separators belong to the whole part only.
    const auto point = word.find(format.DecimalSeparator);
    // Without a decimal point the whole part ends at the exponent: "1,234.5" becomes 1234.5, while
    // the comma in "1.2,3" stays and makes the parse fail.
    const std::size_t wholeEnd = point == std::string::npos ? word.find_first_of("eE") : point;
    std::string digits;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] == format.GroupSeparator && (wholeEnd == std::string::npos || i < wholeEnd) &&
            i > 0) {
            continue;
        }
        digits += word[i];
    }
    // Keeps out "inf", "nan" and a second leading minus, which from_chars would accept.
    if (digits.empty() || (std::isdigit(static_cast<unsigned char>(digits.front())) == 0 &&
                           digits.front() != format.DecimalSeparator)) {
        return std::nullopt;
    }
    float value = 0.0F;
    const char* begin = digits.data();
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

engine::Color CommandTools::ToTovikColor(unsigned char r, unsigned char g, unsigned char b,
                                         unsigned char a) {
    // Dividing by a float keeps the fraction: 51 gives 0.2.
    return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F};
}

namespace {

// Expects channels from 0 to 1 and gives a hue from 0 up to, but not including, 1. Black and greys
// skip the divisions by zero and get hue 0.
void ToHsv(const engine::Color& c, float& h, float& s, float& v) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float delta = max - min;
    v = max;
    s = max <= 0.0F ? 0.0F : delta / max;
    if (delta <= 0.0F) {
        h = 0.0F;
    } else if (max == c.r) {
        // Adding 6 keeps the hue from going negative: (1, 0, 0.5) gives 5.5 / 6, about 0.917.
        h = std::fmod((c.g - c.b) / delta + 6.0F, 6.0F) / 6.0F;
    } else if (max == c.g) {
        h = ((c.b - c.r) / delta + 2.0F) / 6.0F;
    } else {
        h = ((c.r - c.g) / delta + 4.0F) / 6.0F;
    }
}

engine::Color FromHsv(float h, float s, float v) {
    const float sector = h * 6.0F;
    // The remainder brings a hue of exactly 1 back to sector 0.
    const int i = static_cast<int>(std::floor(sector)) % 6;
    const float f = sector - std::floor(sector);
    const float p = v * (1.0F - s);
    const float q = v * (1.0F - s * f);
    const float t = v * (1.0F - s * (1.0F - f));
    switch (i) {
        case 0:
            return {v, t, p, 1.0F};
        case 1:
            return {q, v, p, 1.0F};
        case 2:
            return {p, v, t, 1.0F};
        case 3:
            return {p, q, v, 1.0F};
        case 4:
            return {t, p, v, 1.0F};
        default:
            return {v, p, q, 1.0F};
    }
}

float HalfTurn(float x) {
    x += 0.5F;
    // 0.75 wraps to 0.25, but 0.5 becomes 1 and stays there.
    return x > 1.0F ? x - 1.0F : x;
}

}  // namespace

engine::Color CommandTools::Invert(const engine::Color& color) {
    float h = 0;
    float s = 0;
    float v = 0;
    ToHsv(color, h, s, v);
    // Red has hue 0, saturation 1 and value 1; each becomes 0.5, which gives (0.25, 0.5, 0.5). The
    // source alpha is dropped and the result is opaque.
    return FromHsv(HalfTurn(h), HalfTurn(s), HalfTurn(v));
}

engine::Color CommandTools::VInvert(const engine::Color& color) {
    float h = 0;
    float s = 0;
    float v = 0;
    ToHsv(color, h, s, v);
    // A value of exactly 0.5 gives black.
    return v > 0.5F ? engine::Color{1.0F, 1.0F, 1.0F, 1.0F} : engine::Color{0.0F, 0.0F, 0.0F, 1.0F};
}

}  // namespace korvel::Commons::Ftue::Commands
