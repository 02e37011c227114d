// Rich-text parsing for labels.
#include "engine/render/RichText.h"

#include <charconv>
#include <optional>
#include <string>

namespace engine {

namespace {

// Turns marked-up label text into runs that each carry one colour, size and weight. A single-use
// parser walks the text once, with stacks for colour and size and a counter for bold, and copies
// whatever it doesn't consume as a tag into the current run. Small helpers turn attribute values
// into a colour or size, and an empty result from them makes the whole tag count as plain text.
// Stripping tags is the same parse with the looks thrown away, so both agree on what a tag is.
std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

std::optional<DrawColor> ParseHexColor(std::string_view v) {
    // The colour names rich text in the phone game's texts uses.
    static constexpr std::pair<std::string_view, DrawColor> names[] = {
        {"black", {0, 0, 0, 255}},       {"blue", {0, 0, 255, 255}},
        {"green", {0, 255, 0, 255}},     {"orange", {255, 128, 0, 255}},
        {"purple", {160, 32, 240, 255}}, {"red", {255, 0, 0, 255}},
        {"white", {255, 255, 255, 255}}, {"yellow", {255, 255, 0, 255}}};
    for (const auto& [name, color] : names) {
        if (v == name) {
            return color;
        }
    }
    // Only one or no alpha pair is possible: 7 characters give #RRGGBB and 9 give #RRGGBBAA.
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) {
        return std::nullopt;
    }
    // Alpha starts at 255 so that the six-digit form is opaque: #FF8000 fills three bytes and
    // leaves the fourth alone.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < (v.size() - 1) / 2; ++i) {
        auto hi = HexDigit(v[1 + 2 * i]);
        auto lo = HexDigit(v[2 + 2 * i]);
        if (!hi || !lo) {
            return std::nullopt;
        }
        bytes[i] = static_cast<std::uint8_t>(*hi * 16 + *lo);
    }
    return DrawColor{bytes[0], bytes[1], bytes[2], bytes[3]};
}

// <size=N%> is relative to the label's size, <size=N> is in canvas units.
std::optional<float> ParseSize(std::string_view v, const RichTextStyle& base) {
    const bool percent = !v.empty() && v.back() == '%';
    if (percent) {
        v.remove_suffix(1);
    }
    float number = 0.0f;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), number);
    // The number must use up the whole value, so "12px" is refused, as are zero and negative
    // sizes.
    if (ec != std::errc() || end != v.data() + v.size() || number <= 0.0f) {
        return std::nullopt;
    }
    // With a base size of 16, "150%" gives 24; with a unitScale of 2, "20" gives 40. The
    // percentage refers to the base size even inside another size tag.
    return percent ? base.size * number / 100.0f : number * base.unitScale;
}

struct Style {
    DrawColor color;
    float size;
    bool bold;
};

class Parser {
public:
    // The base look is the bottom entry of both stacks. Closing tags never pop it, so back() is
    // valid throughout.
    explicit Parser(const RichTextStyle& base) : base_(base) {
        colors_.push_back(base.color);
        sizes_.push_back(base.size);
    }

    std::vector<TextRun> Run(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '<') {
                const std::size_t close = text.find('>', i + 1);
                if (close != std::string_view::npos &&
                    ApplyTag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // A '<' that starts no valid tag is copied alone and scanning resumes just after it,
            // so in "<<b>" the first '<' is text and "<b>" still takes effect.
            Append(text.substr(i, 1));
            ++i;
        }
        return std::move(runs_);
    }

private:
    bool ApplyTag(std::string_view tag) {
        if (tag == "b") {
            ++boldDepth_;
        } else if (tag == "/b") {
            // A closing tag with nothing open is still consumed, so it vanishes from the text
            // without changing the look.
            if (boldDepth_ > 0)
                --boldDepth_;
        } else if (tag == "br") {
            Append("\n");
        } else if (tag == "/color") {
            if (colors_.size() > 1)
                colors_.pop_back();
        } else if (tag == "/size") {
            if (sizes_.size() > 1)
                sizes_.pop_back();
        } else if (tag.starts_with("color=")) {
            auto color = ParseHexColor(Unquote(tag.substr(6)));
            if (!color)
                return false;
            colors_.push_back(*color);
        } else if (tag.starts_with("size=")) {
            auto size = ParseSize(Unquote(tag.substr(5)), base_);
            if (!size)
                return false;
            sizes_.push_back(*size);
        } else {
            return false;
        }
        return true;
    }

    static std::string_view Unquote(std::string_view v) {
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') {
            return v.substr(1, v.size() - 2);
        }
        return v;
    }

    void Append(std::string_view piece) {
        const bool bold = base_.bold || boldDepth_ > 0;
        if (!runs_.empty()) {
            TextRun& last = runs_.back();
            // Run passes text one byte at a time; merging here keeps those bytes, including
            // multi-byte characters, together in one run.
            if (last.color == colors_.back() && last.size == sizes_.back() && last.bold == bold) {
                last.text += piece;
                return;
            }
        }
        runs_.push_back(TextRun{std::string(piece), colors_.back(), sizes_.back(), bold});
    }

    // Held by reference, so the style must outlive the parser; Parse builds and runs it within one
    // expression.
    const RichTextStyle& base_;
    std::vector<DrawColor> colors_;
    std::vector<float> sizes_;
    int boldDepth_ = 0;
    std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const RichTextStyle& base) {
    return Parser(base).Run(text);
}

std::string RichText::StripTags(std::string_view text) {
    std::string plain;
    // The default style is enough because only the text is kept. A <br> still comes out as a
    // newline.
    for (const TextRun& run : Parse(text, RichTextStyle{})) {
        plain += run.text;
    }
    return plain;
}

}  // namespace engine
