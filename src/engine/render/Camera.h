// The eye of a scene. It looks along its object's forward direction, and the screen shows what the main one sees.
#pragma once

#include "engine/render/Viewpoint.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
public:
    explicit Camera(Lens lens = {}) : _lens(lens) {}

    // The active camera that became so last; none in a scene without one.
    static Handle<Camera> main();

    // The vertical field of view with which a lens shows the world on a screen of this aspect.
    static float FieldOfView(const Lens& lens, float aspect);

    Viewpoint viewpoint() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // How the camera sees from where it stands now, to see many points at once.
    class View {
    public:
        // As `WorldToViewportPoint` and `WorldToScreenPoint`.
        Vec3 ToViewport(Vec3 point) const;
        Vec3 ToScreen(Vec3 point) const { return ToViewport(point) * Vec3(_pixels, 1); }
        bool operator==(const View&) const = default;

    private:
        friend class Camera;
        Quat _toCamera;
        Vec3 _position;
        float _halfHeight, _aspect;
        Vec2 _pixels;
    };
    View view() const;

    // x and y run from 0 to 1 across the screen, from its bottom left; z is the depth in front of the camera. A point
    // behind the camera lands far off the screen, on the side where it lies.
    Vec3 WorldToViewportPoint(Vec3 point) const { return view().ToViewport(point); }
    // The same in pixels.
    Vec3 WorldToScreenPoint(Vec3 point) const { return view().ToScreen(point); }

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    // Of its lens, which is fixed, on a screen of this aspect, kept while the screen keeps its shape: a tangent for
    // every point seen adds up.
    float HalfHeight(float aspect) const;

    Lens _lens;
    mutable float _seenAspect = 0;
    mutable float _halfHeight = 0;
};

}  // namespace engine
