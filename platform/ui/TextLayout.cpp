/*
 * Turns a UTF-8 string into positioned lines of coloured runs, measured in whole pixels from the
 * box's top-left corner with y downwards. Build fixes the order of the stages: Parse resolves
 * colour tags into segments, BreakIntoLines cuts those into tokens and packs them into lines, and
 * Align drops lines that do not fit and places the rest. Align comes last because it needs the
 * final widths and the line count.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/ui/Font.h"
#include "platform/ui/Utf8.h"

namespace rs {

namespace {

// Expects six or eight digits without the '#'; with six, alpha stays 1. For example ff8000 gives
// 255, 128 and 0, stored as 1, about 0.502 and 0. The result is written only once all digits have
// proved valid, so a failure leaves out as it was.
bool ParseHexColor(std::string_view hex, glm::vec4& out) {
    if (hex.size() != 6 && hex.size() != 8) {
        return false;
    }
    glm::vec4 color(1.0f);
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        unsigned value = 0;
        for (size_t k = 0; k < 2; ++k) {
            const char c = hex[i * 2 + k];
            value *= 16;
            if (c >= '0' && c <= '9') {
                value += static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                value += static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                value += static_cast<unsigned>(c - 'A' + 10);
            } else {
                return false;
            }
        }
        color[static_cast<int>(i)] = static_cast<float>(value) / 255.0f;
    }
    out = color;
    return true;
}

bool ParseColorValue(std::string_view value, glm::vec4& out) {
    // The size test keeps a lone quote, which is both first and last character, from passing as a
    // pair.
    if (!value.empty() && value.front() == '"' && value.back() == '"' && value.size() >= 2) {
        value = value.substr(1, value.size() - 2);
    }
    if (!value.empty() && value.front() == '#') {
        return ParseHexColor(value.substr(1), out);
    }
    static const std::map<std::string_view, glm::vec4> named = {
        {"white", {1, 1, 1, 1}},           {"black", {0, 0, 0, 1}},         {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},        {"lime", {0, 1, 0, 1}},          {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}}, {"orange", {1, 0.65f, 0, 1}},    {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},         {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},
    };
    // Names match exactly, so Red or a name with a space around it is not found.
    const auto it = named.find(value);
    if (it == named.end()) {
        return false;
    }
    out = it->second;
    return true;
}

// A piece that wrapping treats as a whole: a word, a run of spaces or a line break.
struct Token {
    std::string text;
    glm::vec4 color;
    bool space = false;
    bool newline = false;
};

// Splits "ab  c\nd" into "ab", two spaces, "c", a break and "d". Only the space character
// separates words. The end of a segment also ends a token, so a word that changes colour midway
// becomes two tokens and a line may break between them.
std::vector<Token> Tokenize(const std::vector<TextLayout::Segment>& segments) {
    std::vector<Token> tokens;
    for (const TextLayout::Segment& segment : segments) {
        const std::string& s = segment.text;
        size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                tokens.push_back({"", segment.color, false, true});
                ++i;
                continue;
            }
            const bool space = s[i] == ' ';
            size_t j = i;
            while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space) {
                // Steps by whole code points, so that a token does not end inside a multi-byte
                // character.
                j += Utf8::CodepointLength(s, j);
            }
            tokens.push_back({s.substr(i, j - i), segment.color, space, false});
            i = j;
        }
    }
    return tokens;
}

}  // namespace

std::vector<TextLayout::Segment> TextLayout::Parse(std::string_view text, const glm::vec4& color,
                                                   bool richText) {
    std::vector<Segment> segments;
    if (!richText) {
        segments.push_back({std::string(text), color});
        return segments;
    }
    // Colours of the open tags, innermost last. The text's own colour stays at the bottom, so
    // back() is valid throughout: "a<color=red>b</color>c" yields a in the base colour, b in red
    // and c in the base colour again.
    std::vector<glm::vec4> stack{color};
    std::string current;
    // Closes the current segment in the colour in force. It has to run before the stack changes,
    // or the text ahead of a tag would take the colour that follows it.
    const auto flush = [&] {
        if (!current.empty()) {
            segments.push_back({current, stack.back()});
            current.clear();
        }
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                glm::vec4 tagColor;
                if (tag.substr(0, 6) == "color=" && ParseColorValue(tag.substr(6), tagColor)) {
                    flush();
                    stack.push_back(tagColor);
                    i = close + 1;
                    continue;
                }
                // The size test protects the base colour; a closing tag without an opening one
                // stays in the text as typed.
                if (tag == "/color" && stack.size() > 1) {
                    flush();
                    stack.pop_back();
                    i = close + 1;
                    continue;
                }
            }
        }
        // Also reached by a '<' that starts no valid tag, so "a < b" or a tag with an unknown
        // colour name is shown literally.
        current += text[i];
        ++i;
    }
    flush();
    return segments;
}

TextLayout TextLayout::Build(std::string_view text, const Settings& settings) {
    TextLayout layout;
    const Font& font = Font::Get(settings.pixelSize);
    // Set before Align, which divides by it and stacks the lines with it. A font height of 20 at
    // spacing 1.5 gives 30.
    layout.lineHeight_ = static_cast<int>(std::lround(font.lineHeight() * settings.lineSpacing));
    layout.BreakIntoLines(Parse(text, settings.color, settings.richText), settings);
    layout.Align(settings);
    return layout;
}

void TextLayout::BreakIntoLines(const std::vector<Segment>& segments, const Settings& settings) {
    const Font& font = Font::Get(settings.pixelSize);
    const int limit = static_cast<int>(std::floor(settings.box.x));
    // The steps below write to lines_.back(), so one line must exist from the start; an empty text
    // therefore still counts as one line.
    lines_.emplace_back();
    const auto place = [&](const std::string& piece, const glm::vec4& color) {
        Line& line = lines_.back();
        const int width = font.Measure(piece);
        if (!line.runs.empty() && line.runs.back().color == color) {
            // Text of the same colour joins the last run, and the joined string is measured as a
            // whole, since a font's spacing can make it differ from the sum of the parts.
            line.runs.back().text += piece;
            line.runs.back().width = font.Measure(line.runs.back().text);
        } else {
            line.runs.push_back({piece, color, line.width, width});
        }
        line.width = line.runs.back().x + line.runs.back().width;
    };
    for (const Token& token : Tokenize(segments)) {
        if (token.newline) {
            lines_.emplace_back();
            continue;
        }
        const int width = font.Measure(token.text);
        // Adding a line may move the existing ones in memory, so the steps after a break fetch
        // lines_.back() again and do not use this reference.
        Line& line = lines_.back();
        const bool fits = !settings.wrap || line.width + width <= limit;
        if (token.space) {
            // Spaces at a wrap point vanish; elsewhere they stay.
            if (fits) {
                place(token.text, token.color);
            } else if (!line.runs.empty()) {
                // Spaces that overflow end the line themselves, so the next word starts at the
                // left edge. On a line that is still empty they are merely dropped.
                lines_.emplace_back();
            }
            continue;
        }
        // The width test keeps a word too wide for the box from leaving an empty line above it.
        if (!fits && line.width > 0) {
            // Trailing spaces do not count toward the broken line.
            lines_.emplace_back();
        }
        if (!settings.wrap || width <= limit) {
            place(token.text, token.color);
            continue;
        }
        // A word wider than the box breaks between code points.
        std::string piece;
        // The piece grows until one more code point would pass the limit: with a limit of 25 and
        // letters 10 wide, "abcde" becomes "ab", "cd" and "e". Since an empty piece accepts its
        // first code point regardless, each line gets at least one even in a narrower box, and the
        // loop always advances.
        for (size_t i = 0; i < token.text.size();) {
            const size_t n = Utf8::CodepointLength(token.text, i);
            const std::string next = piece + token.text.substr(i, n);
            if (!piece.empty() && lines_.back().width + font.Measure(next) > limit) {
                place(piece, token.color);
                lines_.emplace_back();
                piece = token.text.substr(i, n);
            } else {
                piece = next;
            }
            i += n;
        }
        // The remainder stays on the open line, where the following words continue.
        place(piece, token.color);
    }
}

void TextLayout::Align(const Settings& settings) {
    // Truncation precedes the total below, so alignment counts only the lines that are kept. A box
    // 50 high with lines of 20 keeps two; a box lower than one line still keeps one.
    if (settings.truncate && lineHeight_ > 0) {
        const size_t fitting = static_cast<size_t>(std::max(1.0f, std::floor(settings.box.y / lineHeight_)));
        if (lines_.size() > fitting) {
            lines_.resize(fitting);
        }
    }
    // Relies on the order of TextAnchor, three columns in each of three rows: MiddleRight is 5, so
    // column 2 and row 1. Reordering that enum would break this.
    const int column = static_cast<int>(settings.alignment) % 3;
    const int row = static_cast<int>(settings.alignment) / 3;
    const int total = lineHeight_ * static_cast<int>(lines_.size());
    int top = 0;
    if (row == 1) {
        // Negative when the text is taller than the box, which spreads the spill evenly: box 50
        // and total 60 give -5.
        top = static_cast<int>(std::lround((settings.box.y - total) / 2));
    } else if (row == 2) {
        top = static_cast<int>(std::lround(settings.box.y - total));
    }
    contentSize_ = {0, total};
    for (size_t i = 0; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        contentSize_.x = std::max(contentSize_.x, line.width);
        if (column == 1) {
            line.x = static_cast<int>(std::lround((settings.box.x - line.width) / 2));
        } else if (column == 2) {
            line.x = static_cast<int>(std::lround(settings.box.x - line.width));
        }
        line.y = top + lineHeight_ * static_cast<int>(i);
    }
}

// Joins the lines as laid out: wrapped lines are separated like typed ones, while spaces dropped
// at a wrap and truncated lines are absent.
std::string TextLayout::PlainText() const {
    std::string out;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0) {
            out += '\n';
        }
        for (const Run& run : lines_[i].runs) {
            out += run.text;
        }
    }
    return out;
}

}  // namespace rs
