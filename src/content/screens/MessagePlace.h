// Rests the tutorial's message panel at the bottom of the screen or beneath the display's widgets at the top, above or
// below whatever of the display stands there, and in whichever of the two covers least of the battle: above all not the
// hero, then not what the hands point at, and then as few of the buildings' offers as it can; these then keep clear of
// it. It keeps
// its place while that is no worse than the other, so that it moves only when the hero has walked where it lies.
#pragma once

#include <array>

#include "content/Prelude.h"
#include "engine/core/KeptAnswer.h"
#include "engine/ui/Arranger.h"
#include "engine/ui/KeepClear.h"
#include "engine/ui/UiRect.h"

namespace content {

struct MessagePlaceFields {
    Handle<UiRect> _panel{};
    // The panel's anchored position at rest, where it slides to.
    Vec2 _rest{0};
};

// Lies on the panel's parent, which covers the safe area and is raised or lowered as a whole.
class MessagePlace : public Arranger, private MessagePlaceFields {
public:
    explicit MessagePlace(MessagePlaceFields fields)
        : Arranger(ClearKind::Panel), MessagePlaceFields(std::move(fields)) {}

    void Arrange(const ClearList& list) override;
    // In pixels: where the panel lies once it has slid in.
    Rect resting() const;

private:
    // The panel's two places, raised from the bottom and lowered from the top, in pixels, and how much of the battle
    // it covers at each.
    struct Places {
        std::array<float, 2> raised, costs;
    };
    // All that the places are found from: where the panel would lie lowest, the gap it keeps, and the frame's list
    // with only what the panel reads of it.
    struct Surroundings {
        Rect low;
        float gap = 0;
        ClearList around;

        Places Find() const;
        bool operator==(const Surroundings&) const = default;
    };

    void OnActivate() override { _afresh = true; }
    void Raise(float pixels);

    KeptAnswer<Surroundings, Places> _places;
    float _raised = 0;  // In pixels.
    bool _afresh = true;
};

// Keeps clear where the panel comes to rest, from the moment it begins to slide in.
class MessageClearance : public KeepClear {
public:
    explicit MessageClearance(MessagePlace& place) : KeepClear(ClearKind::Panel), _place(place) {}

    std::optional<Rect> area() const override;

private:
    Handle<MessagePlace> _place;
};

}  // namespace content
