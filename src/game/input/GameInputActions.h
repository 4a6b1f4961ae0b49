// The game's input actions. The level scene listens to the map "Game"; the map "UI" is built and left disabled.
#pragma once

#include <memory>

#include "engine/input/InputActionSet.h"

class GameInputActions {
public:
    using Action = engine::InputAction;
    using Context = const engine::ActionEvent&;

    // A receiver hears every phase of every action of its map, until it is removed or gone.
    struct IGameActions : engine::Tracked {
        virtual ~IGameActions() = default;
        virtual void OnPoint(Context context) = 0;
        virtual void OnDown(Context context) = 0;
        virtual void OnClick(Context context) = 0;
        virtual void OnPress(Context context) = 0;
    };

    struct IUIActions : engine::Tracked {
        virtual ~IUIActions() = default;
        virtual void OnNavigate(Context context) = 0;
        virtual void OnSubmit(Context context) = 0;
        virtual void OnCancel(Context context) = 0;
        virtual void OnPoint(Context context) = 0;
        virtual void OnClick(Context context) = 0;
        virtual void OnScrollWheel(Context context) = 0;
        virtual void OnMiddleClick(Context context) = 0;
        virtual void OnRightClick(Context context) = 0;
        virtual void OnTrackedDevicePosition(Context context) = 0;
        virtual void OnTrackedDeviceOrientation(Context context) = 0;
    };

    // One map, its actions in order with the receiver's method for each, and its receivers.
    template <class Receiver>
    struct Wiring {
        engine::InputActionMap* map = nullptr;
        std::vector<std::pair<Action*, void (Receiver::*)(Context)>> actions;
        std::vector<engine::Handle<Receiver>> receivers;
    };

    // What the views of both maps share. A view is made on demand and copied freely.
    template <class Receiver>
    class MapView {
    public:
        explicit MapView(Wiring<Receiver>& wiring) : _wiring(&wiring) {}

        engine::InputActionMap& Get() const { return *_wiring->map; }
        operator engine::InputActionMap&() const { return Get(); }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool enabled() const { return Get().enabled(); }

        void AddCallbacks(Receiver* instance) const;
        void RemoveCallbacks(Receiver* instance) const;
        // Replaces every receiver; null leaves none.
        void SetCallbacks(Receiver* instance) const;

    protected:
        Action& action(std::size_t index) const { return *_wiring->actions[index].first; }

    private:
        Wiring<Receiver>* _wiring;
    };

    struct GameActions : MapView<IGameActions> {
        using MapView::MapView;
        Action& Point() const { return action(0); }
        Action& Down() const { return action(1); }
        Action& Click() const { return action(2); }
        Action& Press() const { return action(3); }
    };

    struct UIActions : MapView<IUIActions> {
        using MapView::MapView;
        Action& Navigate() const { return action(0); }
        Action& Submit() const { return action(1); }
        Action& Cancel() const { return action(2); }
        Action& Point() const { return action(3); }
        Action& Click() const { return action(4); }
        Action& ScrollWheel() const { return action(5); }
        Action& MiddleClick() const { return action(6); }
        Action& RightClick() const { return action(7); }
        Action& TrackedDevicePosition() const { return action(8); }
        Action& TrackedDeviceOrientation() const { return action(9); }
    };

    GameInputActions();

    GameActions Game() { return GameActions(_game); }
    UIActions UI() { return UIActions(_ui); }

    engine::InputActionSet& asset() const { return *_asset; }
    auto actions() const { return _asset->actions(); }
    auto bindings() const { return _asset->bindings(); }
    auto& bindingMask() const { return _asset->bindingMask; }
    auto& devices() const { return _asset->devices; }
    auto& controlSchemes() const { return _asset->controlSchemes(); }
    Action* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const {
        return _asset->FindAction(actionNameOrId, throwIfNotFound);
    }
    int FindBinding(const engine::InputBinding& bindingMask, Action*& action) const {
        return _asset->FindBinding(bindingMask, action);
    }
    bool Contains(const Action& action) const { return _asset->Contains(action); }
    void Enable() const { _asset->Enable(); }
    void Disable() const { _asset->Disable(); }
    // Destroys the action set ahead of this object, which must not be used afterwards.
    void Dispose() { _asset.reset(); }

private:
    std::unique_ptr<engine::InputActionSet> _asset;
    Wiring<IGameActions> _game;
    Wiring<IUIActions> _ui;
};
