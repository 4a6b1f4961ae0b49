// A list of callbacks. A listener ends with its owner, and may add or remove listeners, itself included, while it runs.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    void Add(const Tracked& owner, Callback callback) { Insert({std::move(callback), owner.lifetime()}); }
    // Calls a method of the owner: `click.Add(*this, &Menu::OnPlay)`.
    template <class Owner, class Class, class Result, class... Parameters>
    void Add(Owner& owner, Result (Class::*method)(Parameters...)) {
        Add(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }
    // For a callback that refers to nothing shorter-lived than the event.
    void Add(Callback callback) { Insert({std::move(callback)}); }
    // Adds a listener that belongs to the scene's design, and which `Clear` therefore spares.
    void Bind(Callback callback) { Insert({.callback = std::move(callback), .bound = true}); }

    // Removes every listener of that owner.
    void Remove(const Tracked& owner) {
        RemoveIf([&](const Listener& listener) { return listener.owner == owner.lifetime(); });
    }
    void Clear() {
        RemoveIf([](const Listener& listener) { return !listener.bound; });
    }

    // Calls the listeners in the order in which they were added. One added meanwhile waits for the next time.
    void operator()(Args... args) const {
        const auto listeners = _listeners;
        for (const auto& listener : listeners) {
            if (listener->listening()) Guarded([&] { listener->callback(args...); });
        }
    }

private:
    struct Listener {
        Callback callback;
        std::optional<Lifetime> owner = std::nullopt;
        bool bound = false;
        bool removed = false;

        bool listening() const { return !removed && (!owner || owner->alive()); }
    };

    void Insert(Listener listener) {
        RemoveIf([](const Listener& old) { return !old.listening(); });
        _listeners.push_back(std::make_shared<Listener>(std::move(listener)));
    }

    template <class Test>
    void RemoveIf(Test test) {
        std::erase_if(_listeners, [&](const auto& listener) { return listener->removed = test(*listener); });
    }

    std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace engine
