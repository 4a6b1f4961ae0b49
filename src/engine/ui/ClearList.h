// What must stay clear on the screen in one frame. It is made anew once a frame, after the grids are arranged, in the
// order of `ClearKind`: each widget that keeps clear adds itself once it has settled, and whatever is placed later in
// the frame keeps off what came before it. Nothing that reads it searches the scene.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

// In the order in which they settle in a frame.
enum class ClearKind : std::uint8_t {
    // A panel of the display, such as the stock.
    Display,
    // A control of the display, such as the stick's ring or the pause button: it must be reachable, so nothing may lie
    // over it or under it.
    Control,
    // What stands at the screen's edge, such as the arrows toward what lies beyond it.
    Edge,
    // What the player watches most: his hero and the hero's bar.
    Subject,
    // Messages and hints over the world, which the lessons then keep clear of so that they can be pressed.
    Panel,
    // What follows a finger about the screen, such as the stick's ring while it is held.
    Finger,
    // The floaters that something points at, placed before the others.
    Lesson,
    // What points at a lesson.
    Pointer,
    // The other floaters, as placed.
    Floater,
};
inline constexpr int kClearKinds = 9;

// A set of kinds.
class ClearKinds {
public:
    constexpr ClearKinds(std::initializer_list<ClearKind> kinds) {
        for (const ClearKind kind : kinds) _bits |= Bit(kind);
    }
    constexpr bool Has(ClearKind kind) const { return (_bits & Bit(kind)) != 0; }

private:
    static constexpr std::uint32_t Bit(ClearKind kind) { return 1u << static_cast<unsigned>(kind); }
    std::uint32_t _bits = 0;
};

class ClearList {
public:
    struct Entry {
        // In screen pixels, as drawn.
        Rect rect;
        // In pixels, of its rounded corners, as drawn: what lies in a corner beyond the rounding is clear of it.
        float radius = 0;
        ClearKind kind = ClearKind::Display;
        // What lies beneath it cannot be seen or reached, while it is drawn at full strength.
        bool hides = false;
        // As drawn: that of its own colour and of every group that fades it.
        float alpha = 1;
        // The widget or floater that it stands for.
        const SceneObject* owner = nullptr;
        // Whether a floater that finds no room clear of it may lie over its edge, as over the hero, who shows well
        // enough in part.
        bool yields = false;
        // In pixels, how much of `rect` is room kept about what it stands for, besides the gap, which a floater that
        // finds no room otherwise may come nearer.
        float margin = 0;

        bool HidesWhatIsUnder() const { return hides && alpha >= kFullStrength; }
        bool operator==(const Entry&) const = default;
    };
    // A widget drawn at least this strongly cannot be seen through.
    static constexpr float kFullStrength = 0.85f;

    void Reset(Rect field);
    void Add(const Entry& entry) { _entries.push_back(entry); }
    // Back to its first `count` entries.
    void Truncate(std::size_t count) { _entries.resize(std::min(count, _entries.size())); }

    // Where floaters may lie: the screen's safe area.
    const Rect& field() const { return _field; }
    std::span<const Entry> entries() const { return _entries; }
    // The first entry of one of `kinds` that `rect` overlaps.
    const Entry* FirstOver(const Rect& rect, ClearKinds kinds) const;
    // Whether one that hides what is under it lies over `point`; one on its very edge, as rounding leaves it, does not.
    bool Hides(Vec2 point) const;
    // The least distance that `box` must go along the unit vector `way` to be `gap` clear of every entry of `kinds`,
    // stepping past one after another; none if it is not clear within `most`.
    std::optional<float> ClearAlong(const Rect& box, Vec2 way, ClearKinds kinds, float gap, float most) const;

    // Where the floaters that are still to be placed would lie unmoved, for whoever settles before them and would
    // rather not cover them: those that something points at, and the others.
    std::span<const Rect> pendingLessons() const { return _pendingLessons; }
    std::span<const Rect> pending() const { return _pending; }
    void AddPending(const Rect& rect, bool lesson) { (lesson ? _pendingLessons : _pending).push_back(rect); }

    bool operator==(const ClearList&) const = default;

private:
    Rect _field;
    std::vector<Entry> _entries;
    std::vector<Rect> _pendingLessons, _pending;
};

}  // namespace engine
