// Line breaking and alignment of rich text.
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

// Text runs are cut into words, spaces and breaks, the tokens are gathered into lines, and the
// lines are measured and then placed in the box. Tokens and lines refer to their style by run
// index, so the same run list has to be passed through every step. Widths and font heights come
// from the caller's measurer, and the results are pieces with absolute positions.
enum class TokenKind { Word, Space, Break };

struct Token {
    TokenKind kind;
    std::string text;
    std::size_t run;  // index of the run whose look it has
};

// Cuts at newlines, at changes between spaces and other characters, and at run ends. "Hi  you\n"
// gives the word "Hi", one token of two spaces, the word "you" and a break. Only ' ' counts as a
// space; a tab stays part of its word.
std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string& text = runs[r].text;
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '\n') {
                tokens.push_back(Token{TokenKind::Break, {}, r});
                ++i;
                continue;
            }
            const bool space = text[i] == ' ';
            std::size_t j = i;
            // The character at i always matches its own kind, so j moves at least one step and the
            // outer loop ends.
            while (j < text.size() && text[j] != '\n' && (text[j] == ' ') == space) {
                ++j;
            }
            tokens.push_back(
                Token{space ? TokenKind::Space : TokenKind::Word, text.substr(i, j - i), r});
            i = j;
        }
    }
    return tokens;
}

struct Line {
    std::vector<Token> tokens;
    float width = 0.0f;
};

float TokenWidth(const Token& t, const std::vector<TextRun>& runs, ITextMeasurer& m) {
    const TextRun& run = runs[t.run];
    return m.Width(t.text, run.size, run.bold, run.face);
}

// Takes the measured width back off along with the spaces, so that right-aligned and centred lines
// are placed by their visible text.
void TrimTrailingSpaces(Line& line, const std::vector<TextRun>& runs, ITextMeasurer& m) {
    while (!line.tokens.empty() && line.tokens.back().kind == TokenKind::Space) {
        line.width -= TokenWidth(line.tokens.back(), runs, m);
        line.tokens.pop_back();
    }
}

std::vector<Line> BreakLines(const std::vector<Token>& tokens, const std::vector<TextRun>& runs,
                             float maxWidth, bool wrap, ITextMeasurer& m) {
    // Starts with one line, so lines.back() is valid from the first token and empty text still
    // yields one empty line.
    std::vector<Line> lines(1);
    for (const Token& token : tokens) {
        if (token.kind == TokenKind::Break) {
            TrimTrailingSpaces(lines.back(), runs, m);
            lines.emplace_back();
            continue;
        }
        const float w = TokenWidth(token, runs, m);
        Line* line = &lines.back();
        // Only words wrap, and never on an empty line, so a word wider than the box overflows on a
        // line of its own. The 0.01 absorbs rounding: with a limit of 100 and 60 used, a word of
        // 40 stays and one of 41 moves down.
        if (token.kind == TokenKind::Word && wrap && !line->tokens.empty() &&
            line->width + w > maxWidth + 0.01f) {
            TrimTrailingSpaces(*line, runs, m);
            lines.emplace_back();
            // Adding a line may reallocate the vector, so the old pointer must not be used after
            // it.
            line = &lines.back();
        }
        if (token.kind == TokenKind::Space && wrap && line->tokens.empty() && lines.size() > 1 &&
            lines[lines.size() - 2].tokens.size() > 0) {
            continue;  // a wrapped line does not start with the space it broke at
        }
        line->tokens.push_back(token);
        line->width += w;
    }
    TrimTrailingSpaces(lines.back(), runs, m);
    return lines;
}

// The share of a line's free width that goes to its left: none, half or all.
float HorizontalFactor(TextAlignment a) {
    switch (a) {
        case TextAlignment::Top:
        case TextAlignment::Center:
        case TextAlignment::Bottom:
            return 0.5f;
        case TextAlignment::TopRight:
        case TextAlignment::Right:
        case TextAlignment::BottomRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

// The same for the free height above the block; alignments not listed sit at the top.
float VerticalFactor(TextAlignment a) {
    switch (a) {
        case TextAlignment::Left:
        case TextAlignment::Center:
        case TextAlignment::Right:
            return 0.5f;
        case TextAlignment::BottomLeft:
        case TextAlignment::Bottom:
        case TextAlignment::BottomRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

}  // namespace

// Works in two passes, because the vertical start depends on the height of all lines together.
// Without wrapping the box width still matters, for alignment.
TextBlock TextLayout::Layout(const std::vector<TextRun>& runs, const DrawRect& box,
                             TextAlignment alignment, bool wrap, float lineSpacing,
                             ITextMeasurer& measurer) {
    const std::vector<Line> lines = BreakLines(Tokenize(runs), runs, box.width, wrap, measurer);
    const float fallbackSize = runs.empty() ? 16.0f : runs.front().size;
    const bool fallbackBold = !runs.empty() && runs.front().bold;
    const FontFace fallbackFace = runs.empty() ? FontFace::Body : runs.front().face;

    struct Metrics {
        float ascent;
        float height;
    };
    std::vector<Metrics> metrics;
    TextBlock block;
    for (const Line& line : lines) {
        Metrics lm{0.0f, 0.0f};
        for (const Token& t : line.tokens) {
            const TextRun& run = runs[t.run];
            // The tallest ascent sets the line's baseline. Line spacing scales the height but not
            // the ascent, so extra spacing goes below the text.
            lm.ascent = std::max(lm.ascent, measurer.Ascent(run.size, run.bold, run.face));
            lm.height = std::max(lm.height,
                                 measurer.LineHeight(run.size, run.bold, run.face) * lineSpacing);
        }
        if (line.tokens.empty()) {
            // An empty line still takes the height of the text around it.
            lm.ascent = measurer.Ascent(fallbackSize, fallbackBold, fallbackFace);
            lm.height = measurer.LineHeight(fallbackSize, fallbackBold, fallbackFace) * lineSpacing;
        }
        metrics.push_back(lm);
        block.height += lm.height;
        block.width = std::max(block.width, line.width);
    }
    block.lineCount = static_cast<int>(lines.size());

    // A block 60 high in a box 100 high starts 20 down when centred and 40 down at the bottom. A
    // block taller than the box makes the difference negative, so centred text sticks out equally
    // above and below.
    float top = box.y + (box.height - block.height) * VerticalFactor(alignment);
    const float hFactor = HorizontalFactor(alignment);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        const float baseline = top + metrics[l].ascent;
        float x = box.x + (box.width - line.width) * hFactor;
        // Neighbouring tokens of the same run become one piece, so a painter
        // draws each stretch of same-looking text in one go.
        std::size_t i = 0;
        while (i < line.tokens.size()) {
            const std::size_t run = line.tokens[i].run;
            std::string text;
            // Compares run indexes, not looks: two neighbouring runs of equal style remain
            // separate pieces.
            while (i < line.tokens.size() && line.tokens[i].run == run) {
                text += line.tokens[i].text;
                ++i;
            }
            const TextRun& style = runs[run];
            PlacedText piece;
            // Measured on the joined text, before it is moved away; x then advances by this width
            // rather than by the sum of the tokens.
            piece.width = measurer.Width(text, style.size, style.bold, style.face);
            piece.text = std::move(text);
            piece.color = style.color;
            piece.size = style.size;
            piece.bold = style.bold;
            piece.face = style.face;
            piece.x = x;
            // With ascents of 20 and 10 on one line, the baseline is at top + 20 and the smaller
            // piece starts at top + 10.
            piece.y = baseline - measurer.Ascent(style.size, style.bold, style.face);
            x += piece.width;
            block.pieces.push_back(std::move(piece));
        }
        top += metrics[l].height;
    }
    return block;
}

}  // namespace engine
