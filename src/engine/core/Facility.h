// A facility is a piece of the engine that exists once while an Engine runs: the clock, the scene, the tweens.
#pragma once

#include <stdexcept>
#include <utility>

namespace engine {

// Makes the living T reachable as `T::current()`.
template <class T>
class Facility {
public:
    Facility(const Facility&) = delete;
    Facility& operator=(const Facility&) = delete;

    static bool exists() { return _current != nullptr; }
    static T& current() {
        if (!_current) throw std::logic_error("An engine facility was used while no engine runs.");
        return static_cast<T&>(*_current);
    }

protected:
    Facility() : _outer(std::exchange(_current, this)) {}
    ~Facility() { _current = _outer; }

private:
    static inline Facility* _current = nullptr;
    Facility* _outer;
};

}  // namespace engine
