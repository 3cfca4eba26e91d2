#pragma once

#include <map>
#include <string>

#include <epoxy/gl.h>

namespace rs {

// GPU textures by image path (relative paths are under the data directory), loaded on first use.
// A missing image is logged once and drawn as plain white.
class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    GLuint Get(const std::string& path);
    GLuint white();
    GLuint softDot();  // the default particle

private:
    static GLuint Create(int width, int height, const unsigned char* rgba, bool repeat);
    GLuint Load(const std::string& path);

    std::map<std::string, GLuint> textures_;
    GLuint white_ = 0;
    GLuint softDot_ = 0;
};

}  // namespace rs
