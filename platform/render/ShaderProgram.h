#pragma once

#include <string>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace rs {

// A linked vertex + fragment program. Compile errors go to the developer log.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool Build(const char* vertexSource, const char* fragmentSource);
    void Use() const { glUseProgram(program_); }
    GLint Location(const char* name) const { return glGetUniformLocation(program_, name); }
    void Set(const char* name, const glm::mat4& value) const;
    void Set(const char* name, const glm::vec4& value) const;
    void Set(const char* name, const glm::vec3& value) const;
    void Set(const char* name, const glm::vec2& value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, int value) const;
    bool valid() const { return program_ != 0; }
    // Drops the program without deleting it: its context is gone (or not current), and the
    // name may belong to something else by now.
    void Abandon() { program_ = 0; }

private:
    GLuint program_ = 0;
};

}  // namespace rs
