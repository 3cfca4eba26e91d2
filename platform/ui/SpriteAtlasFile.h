#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Fields.h"

namespace rs {

// A sprite atlas as authored: {"texture": "atlas.png", "sprites": [{"name": "coin", "x": 0, "y": 0,
// "w": 64, "h": 64, "border": [0, 0, 0, 0]}]}, the texture relative to it.
struct SpriteAtlasFile {
    struct Entry {
        RS_RECORD(Entry)
        std::string name;
        float x = 0;
        float y = 0;
        float w = 0;
        float h = 0;
        std::vector<float> border;  // left, bottom, right, top; none or all four
        RS_FIELDS(RS_F(name), RS_F(x), RS_F(y), RS_F(w), RS_F(h), RS_F(border))
    };

    RS_RECORD(SpriteAtlasFile)
    std::string texture;
    std::vector<Entry> sprites;
    RS_FIELDS(RS_F(texture), RS_F(sprites))
};

}  // namespace rs
