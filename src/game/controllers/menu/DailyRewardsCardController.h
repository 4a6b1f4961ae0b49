// One day of the reward streak.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace Game {

struct DailyRewardsCardControllerFields {
    Handle<Button> _takeButton;
    Handle<Text> _rewardText;
    Handle<SceneObject> _takenChecker;  // may be absent
    std::vector<Handle<Image>> _coloredImages;
};

class DailyRewardsCardController : public Component, private DailyRewardsCardControllerFields {
public:
    explicit DailyRewardsCardController(DailyRewardsCardControllerFields fields)
        : DailyRewardsCardControllerFields(std::move(fields)) {}

    // Raised after the button has been disabled. It carries no id, so the listener has to know
    // which day the card stands for.
    Event<> take;

    // `taken` hides the button, and `interactable` matters only while it is visible. A card that
    // was taken can be opened again this way.
    void Init(std::string_view text, bool taken, bool interactable, Color color);
    // Marks the card as taken and leaves its text and colours alone.
    void SetTaken();

private:
    void OnActivate() override;
    void OnDeactivate() override { _takeButton->click.Clear(); }
};

}  // namespace Game
