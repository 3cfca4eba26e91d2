/*
 * Compiles and links a vertex and a fragment shader into one GL program and sets its uniforms by
 * name. Build reports failure through its result and the log. The Set overloads look the location
 * up on every call and write to the program currently bound, so Use must come first.
 */
#include "platform/render/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/runtime/DevLog.h"

namespace rs {

namespace {

GLuint Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        DevLog().error("shader compile failed: {}", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) {
        glDeleteProgram(program_);
    }
}

bool ShaderProgram::Build(const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) {
        // One stage may have compiled while the other failed; glDeleteShader ignores 0, so both
        // names can be passed unchecked.
        glDeleteShader(vs);
        glDeleteShader(fs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Still attached, the shaders are only flagged here; GL frees them once the program is
    // deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        DevLog().error("shader link failed: {}", log);
        glDeleteProgram(program_);
        // With 0 here valid() is false and the destructor does not delete the name again.
        program_ = 0;
        return false;
    }
    return true;
}

void ShaderProgram::Set(const char* name, const glm::mat4& value) const {
    // GL_FALSE because glm already stores matrices by column, as GL expects. An unknown name gives
    // location -1, which GL ignores silently.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* name, const glm::vec4& value) const {
    glUniform4fv(Location(name), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* name, const glm::vec3& value) const {
    glUniform3fv(Location(name), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* name, const glm::vec2& value) const {
    glUniform2fv(Location(name), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* name, float value) const {
    glUniform1f(Location(name), value);
}
void ShaderProgram::Set(const char* name, int value) const {
    glUniform1i(Location(name), value);
}

}  // namespace rs
