#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/TextAnchor.h"

namespace rs {

// Text broken into lines of coloured runs, placed in a box of pixels (origin top-left, y down).
// Rich text colours a segment with <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name>, closed by
// </color>; line breaks are '\n'.
class TextLayout {
public:
    struct Settings {
        int pixelSize = 14;
        glm::vec4 color{1.0f};
        bool richText = true;
        bool wrap = true;       // break lines at the box width
        bool truncate = false;  // drop lines that do not fit the box height
        float lineSpacing = 1;
        TextAnchor alignment = TextAnchor::UpperLeft;
        glm::vec2 box{0.0f};
    };
    struct Run {
        std::string text;
        glm::vec4 color;
        int x = 0;
        int width = 0;
    };
    struct Line {
        std::vector<Run> runs;
        int x = 0;
        int y = 0;
        int width = 0;
    };
    struct Segment {
        std::string text;
        glm::vec4 color;
    };

    static TextLayout Build(std::string_view text, const Settings& settings);
    // Splits rich text into coloured segments; without rich text the whole text is one segment.
    static std::vector<Segment> Parse(std::string_view text, const glm::vec4& color, bool richText);

    const std::vector<Line>& lines() const { return lines_; }
    int lineHeight() const { return lineHeight_; }
    // Size of the laid-out text (widest line, all lines' height).
    glm::ivec2 contentSize() const { return contentSize_; }
    // Text without its tags, lines joined by '\n'.
    std::string PlainText() const;

private:
    void BreakIntoLines(const std::vector<Segment>& segments, const Settings& settings);
    void Align(const Settings& settings);

    std::vector<Line> lines_;
    int lineHeight_ = 0;
    glm::ivec2 contentSize_{0};
};

}  // namespace rs
