/*
 * Builds the action set from its description and pairs each action with the receiver method that
 * answers it. The pairs are kept in one wiring per map, which points into the action set and is
 * therefore usable only while that set lives. A view adds a receiver by subscribing its methods to
 * the three phases of each action, and the wiring's list of receivers records who is subscribed.
 */
#include "game/input/GameInputActions.h"

#include "game/input/GameInputDescription.h"

namespace {

template <class Receiver>
using Method = void (Receiver::*)(GameInputActions::Context);

template <class Receiver>
GameInputActions::Wiring<Receiver> Wire(engine::InputActionMap& map,
                                        std::initializer_list<std::pair<const char*, Method<Receiver>>> methods) {
    GameInputActions::Wiring<Receiver> wiring{.map = &map};
    for (const auto& [name, method] : methods) wiring.actions.emplace_back(&map.FindAction(name), method);
    return wiring;
}

// Adding and removing both loop over this array, so they cover the same phases.
auto Notifications(engine::InputAction& action) {
    return std::array{&action.started, &action.performed, &action.canceled};
}

}  // namespace

GameInputActions::GameInputActions() : _asset(std::make_unique<engine::InputActionSet>(GameInputDescription())) {
    // The order matters, because the accessors in the header find an action by its position: Press
    // is listed fourth and is read as action(3).
    _game = Wire<IGameActions>(_asset->FindActionMap("Game"), {
                                                                  {"Point", &IGameActions::OnPoint},
                                                                  {"Down", &IGameActions::OnDown},
                                                                  {"Click", &IGameActions::OnClick},
                                                                  {"Press", &IGameActions::OnPress},
                                                              });
    _ui = Wire<IUIActions>(_asset->FindActionMap("UI"),
                           {
                               {"Navigate", &IUIActions::OnNavigate},
                               {"Submit", &IUIActions::OnSubmit},
                               {"Cancel", &IUIActions::OnCancel},
                               {"Point", &IUIActions::OnPoint},
                               {"Click", &IUIActions::OnClick},
                               {"ScrollWheel", &IUIActions::OnScrollWheel},
                               {"MiddleClick", &IUIActions::OnMiddleClick},
                               {"RightClick", &IUIActions::OnRightClick},
                               {"TrackedDevicePosition", &IUIActions::OnTrackedDevicePosition},
                               {"TrackedDeviceOrientation", &IUIActions::OnTrackedDeviceOrientation},
                           });
}

template <class Receiver>
void GameInputActions::MapView<Receiver>::AddCallbacks(Receiver* instance) const {
    // Without the search, a receiver added twice would be subscribed twice and hear each event two
    // times.
    if (!instance || std::ranges::count(_wiring->receivers, instance, &engine::Handle<Receiver>::get) > 0) return;
    _wiring->receivers.emplace_back(instance);
    for (const auto& [action, method] : _wiring->actions) {
        for (auto* notification : Notifications(*action)) notification->Add(*instance, method);
    }
}

template <class Receiver>
void GameInputActions::MapView<Receiver>::RemoveCallbacks(Receiver* instance) const {
    // The erase returns the number of entries removed; 0 means that this receiver was not in the
    // list, so there is nothing to unsubscribe.
    if (!instance || std::erase(_wiring->receivers, engine::Handle<Receiver>(instance)) == 0) return;
    for (const auto& [action, method] : _wiring->actions) {
        for (auto* notification : Notifications(*action)) notification->Remove(*instance);
    }
}

template <class Receiver>
void GameInputActions::MapView<Receiver>::SetCallbacks(Receiver* instance) const {
    // Walks a copy, because RemoveCallbacks erases from the list itself.
    for (const auto& receiver : std::vector(_wiring->receivers)) RemoveCallbacks(receiver.get());
    // RemoveCallbacks returns early on null, so a handle that yields null would still be listed at
    // this point.
    _wiring->receivers.clear();
    AddCallbacks(instance);
}

// The templates' bodies are in this source file, so both views are instantiated here for other
// files to link against.
template class GameInputActions::MapView<GameInputActions::IGameActions>;
template class GameInputActions::MapView<GameInputActions::IUIActions>;
