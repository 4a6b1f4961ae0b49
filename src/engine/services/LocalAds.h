// Advertisements without a network: a card of the game's own that counts down and then closes. This class keeps the
// state of the card, the privacy dialog and the debugging view; an overlay draws them and passes the player's taps on.
#pragma once

#include "engine/services/AdService.h"

#include <optional>

namespace engine {

class DeferredCalls;

class LocalAds final : public AdService {
public:
    static constexpr float kCountdownSeconds = 3;

    enum class State { NotLoaded, Loading, Loaded, Showing };

    struct Showing {
        AdKind kind;
        std::string placement;
        float secondsLeft = kCountdownSeconds;
    };

    explicit LocalAds(DeferredCalls& answers) : _answers(answers) {}

    void Configure(AdConfiguration configuration) override { _configuration = std::move(configuration); }
    void Initialize() override;
    bool isReady() const override { return _initialized && !_privacyDialogOpen; }
    void Load(AdKind kind) override;
    void Show(AdKind kind, std::string_view placement) override;
    void OpenDebugView() override { _debugViewOpen = true; }

    // Runs the countdown. A rewarded card that reaches its end earns the reward.
    void Step(float realSeconds);

    State state(AdKind kind) const { return _states[static_cast<std::size_t>(kind)]; }
    const std::optional<Showing>& showing() const { return _showing; }
    // Ends the showing without a reward.
    void Close();
    // Raised inside `Show`, so that the card can be up before the next touch.
    Event<> showingBegan;

    const AdConfiguration& configuration() const { return _configuration; }
    bool isPrivacyDialogOpen() const { return _privacyDialogOpen; }
    void AcceptPrivacyTerms();

    bool isDebugViewOpen() const { return _debugViewOpen; }
    void CloseDebugView() { _debugViewOpen = false; }

    bool initializationFails = false;
    // How many of the next requests fail, of either kind.
    int failingLoads = 0;
    int failingShows = 0;

private:
    void setState(AdKind kind, State state) { _states[static_cast<std::size_t>(kind)] = state; }
    bool NeedsPrivacyDialog() const;
    void FinishLoading(AdKind kind);

    DeferredCalls& _answers;
    AdConfiguration _configuration;
    std::array<State, 2> _states{};
    std::optional<Showing> _showing;
    bool _initialized = false;
    bool _privacyDialogOpen = false;
    bool _debugViewOpen = false;
};

}  // namespace engine
