/*
 * Builds shader programs and hands them their uniforms, and sets up vertex attributes and
 * textures. A Program compiles both stages and links them in its constructor, and a failure of
 * either step throws with the driver's log. The remaining functions act on whatever program,
 * vertex array or buffer is bound at the time.
 */
#include "engine/render/gl/Gl.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string>

namespace engine::gl {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view source) {
    // The version line must be the very first of a shader, so the prelude can only follow it.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", prelude, source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is merely marked for deletion and goes with the program, so its status
    // and log can still be read below.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("A shader does not compile: {}", message.data()));
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude)
    : _id(glCreateProgram()) {
    // Both stages get the same prelude, so a name defined there picks matching variants and their
    // inputs and outputs agree.
    Attach(_id, GL_VERTEX_SHADER, prelude, vertexSource);
    Attach(_id, GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(_id);

    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> message{};
    glGetProgramInfoLog(_id, message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("A shader does not link: {}", message.data()));
}

Program::~Program() {
    glDeleteProgram(_id);
}

void Program::Set(const char* uniform, int value) const {
    // A name the linked program doesn't use has location -1, which OpenGL ignores, so a variant
    // may lack a uniform that is set.
    glUniform1i(glGetUniformLocation(_id, uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(_id, uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2f(glGetUniformLocation(_id, uniform), value.x, value.y);
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3f(glGetUniformLocation(_id, uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, const Vec4& value) const {
    glUniform4f(glGetUniformLocation(_id, uniform), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    // Both glm and OpenGL store matrices by columns, so nothing is transposed.
    glUniformMatrix4fv(glGetUniformLocation(_id, uniform), 1, GL_FALSE, &value[0][0]);
}

void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // The vertex array records the buffer that is bound now, so that must be the right one. An
    // unsigned byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride), InBuffer(offset));
}

Texture MakeTexture() {
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture.id());
    // The default filter expects mipmaps, without which a texture of one level would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace engine::gl
