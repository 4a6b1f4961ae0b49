// References that know when their object is gone. Every Tracked object holds a slot in one table of generations; a
// Handle remembers the slot's generation, so it reads as none after the object's end, also when the slot is reused.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

// Tells whether one particular object still exists. A default one never does.
class Lifetime {
public:
    bool alive() const { return _generations[_slot] == _generation; }
    bool operator==(const Lifetime&) const = default;
    // Different for every object that there ever was; serves as a key.
    std::uint64_t id() const { return std::uint64_t{_generation} << 32 | _slot; }

private:
    friend class Tracked;
    static std::uint32_t* _generations;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

// The base of whatever a handle may point to, and of whatever owns a listener, routine or tween.
class Tracked {
public:
    Tracked();
    // A copy is another object, with a lifetime of its own.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked();

    Lifetime lifetime() const { return _lifetime; }

private:
    Lifetime _lifetime;
};

[[noreturn]] void ThrowHandleIsNone();

// Points to a T until that is gone. Using a handle that is none throws, which ends the running callback only.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* object)
        : _object(object), _lifetime(object ? object->lifetime() : Lifetime()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U& object) : Handle(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : _object(other.get()), _lifetime(other.lifetime()) {}

    explicit operator bool() const { return _lifetime.alive(); }
    T* get() const { return _lifetime.alive() ? _object : nullptr; }
    T& operator*() const {
        if (!_lifetime.alive()) ThrowHandleIsNone();
        return *_object;  // NOLINT(*UndefReturn): a null handle is never alive
    }
    T* operator->() const { return &**this; }
    bool operator==(const Handle& other) const { return get() == other.get(); }

    Lifetime lifetime() const { return _lifetime; }

private:
    T* _object = nullptr;
    Lifetime _lifetime;
};

}  // namespace engine
