// Lays the tutorial's hand out around its lesson. The hand itself stands on its target and turns from the middle of the
// screen toward it; its picture, which points along the hand, rests on the side of the lesson that faces the middle,
// its fingertip touching the lesson's edge at the near end of the bob, so that it never lies over the button or the
// price that it teaches. The lesson is what the player should press: the build or repair button that the target
// building shows, or its upgrade once that can be pressed, with its price, or the widget pointed at; else, and where
// the hand shows only where to walk, the target's own point. A hand on the border, for a target beyond the screen, has
// its fingertip on the border.
#pragma once

#include <optional>
#include <vector>

#include "content/Prelude.h"
#include "engine/core/KeptAnswer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Arranger.h"
#include "engine/ui/Floater.h"
#include "engine/ui/UiRect.h"
#include "game/controllers/tutorial/TutorialHandController.h"

namespace content {

struct HandReachFields {
    Handle<TutorialHandController> _hand{};
    // A child of the part that bobs, pivoted at the fingertip and pointing up.
    Handle<UiRect> _picture{};
    // How far the part that bobs rises, in canvas units.
    float _bob = 0;
    // What the picture draws, as from OutlineOf; the whole of it when none is given.
    std::vector<Rect> _outline{};
};

// What a picture draws, cut across into bands from its top down: for each band that draws anything, the least
// rectangle that holds its opaque pixels, as fractions of the picture from its top left, downward.
std::vector<Rect> OutlineOf(const Texture& picture);

class HandReach : public Arranger, private HandReachFields {
public:
    explicit HandReach(HandReachFields fields);

    const SceneObject* lesson() const override;
    void Arrange(const ClearList& list) override;

private:
    // What the hand teaches: the part of a floater, or a widget; none for a point.
    struct Lesson {
        const Floater* floater = nullptr;
        const SceneObject* within = nullptr;
        // In pixels, as it lies on the screen now.
        Rect rect;
    };
    // The target's lesson with, in place of what `parts` held, each of its parts, and in place of what `beside` held,
    // the building's other offers, which share the lesson's floater.
    std::optional<Lesson> LessonOf(std::vector<Rect>& parts, std::vector<Rect>& beside) const;
    const SceneObject* Within() const;

    // All that the search for the picture's place reads: asked the same again, it finds the same place, which is kept
    // while the hand and what lies about its lesson stay still. In pixels, but for the bob.
    struct Reach {
        Vec2 up{0}, across{0};  // The hand's own axes on the screen.
        Vec2 point{0}, size{0};
        // The picture's outline, which stays the same.
        const std::vector<Rect>* outline = nullptr;
        float bob = 0, scale = 0;
        // The lesson's parts, each grown by the margin that the picture keeps from them, and the box about them all.
        std::vector<Rect> parts;
        Rect avoid, field;
        // The building's other offers, which share the lesson's floater and so do not give way to the hand.
        std::vector<Rect> beside;
        // The hero and the other lessons' floaters, with only their rectangles and kinds.
        std::vector<ClearList::Entry> among;

        Vec2 BestTip() const;
        // The picture's anchored position, in canvas units, with its fingertip at `tip`.
        Vec2 Placed(Vec2 tip) const;
        Vec2 PicturePlace() const { return Placed(BestTip()); }
        bool operator==(const Reach&) const = default;
    };

    KeptAnswer<Reach, Vec2> _picturePlace;
};

}  // namespace content
