// Keeps objects for reuse. T is a small value such as a Handle.
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace engine {

// Lends out the object released last and calls `create` only when none is idle. Get and Release
// share the idle list, which is all that the pool keeps: it holds no trace of the objects in use
// or of those discarded.
template <class T>
class Pool {
public:
    struct Options {
        std::function<T()> create;
        std::function<void(const T&)> onGet = nullptr;
        std::function<void(const T&)> onRelease = nullptr;
        // Gets what is released while `maxIdle` objects already wait.
        std::function<void(const T&)> onDiscard = nullptr;
        std::size_t capacity = 10;
        std::size_t maxIdle = 10000;
    };

    explicit Pool(Options options) : _options(std::move(options)) { _idle.reserve(_options.capacity); }

    T Get() {
        // A new object passes through the list too, so it gets the same `onGet` call as a reused
        // one.
        if (_idle.empty()) _idle.push_back(_options.create());
        T object = std::move(_idle.back());
        _idle.pop_back();
        if (_options.onGet) _options.onGet(object);
        return object;
    }

    void Release(const T& object) {
        if (std::find(_idle.begin(), _idle.end(), object) != _idle.end()) {
            throw std::logic_error("An object was released to its pool twice.");
        }
        if (_options.onRelease) _options.onRelease(object);
        // `onRelease` has run by now for discarded objects too. With `maxIdle` 2 and two objects
        // idle, a third goes to `onDiscard`.
        if (_idle.size() < _options.maxIdle) {
            _idle.push_back(object);
        } else if (_options.onDiscard) {
            _options.onDiscard(object);
        }
    }

private:
    Options _options;
    std::vector<T> _idle;
};

}  // namespace engine
