// Owning wrappers for OpenGL objects. Only the drawing code includes this header, and only with a context current.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"

namespace engine::gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { Generate(1, &_id); }
    ~Object() { Delete(1, &_id); }
    Object(Object&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(_id, other._id);
        return *this;
    }

    GLuint id() const { return _id; }

private:
    GLuint _id = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

class Program {
public:
    // The sources come without a version line or a precision; `prelude` is put before both. Throws on a compile error.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(_id); }

    // The program must be in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, const Vec4& value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GLuint _id;
};

// Binds `buffer` to `target` and replaces its contents.
template <class T>
void Upload(const Buffer& buffer, GLenum target, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer.id());
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

// OpenGL takes an offset into the bound buffer in the guise of a pointer.
inline const void* InBuffer(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

// Feeds an attribute from the bound array buffer. Integer types are normalised.
void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset);

// A bound, linearly filtered, clamped texture that has no pixels yet.
Texture MakeTexture();

inline void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

}  // namespace engine::gl
