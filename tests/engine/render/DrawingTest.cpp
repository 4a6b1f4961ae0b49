/*
 * Draws small scenes offscreen and checks the colours of single pixels. The fixture sets up a
 * camera, a lawn and a canvas; a test adds models or widgets, calls Draw to fill _picture, then
 * looks up points of the world or the screen in it. A change to the scene shows only in a picture
 * taken after it. Colours are far apart and matched by ranges, so that shading may vary without
 * one surface passing for another.
 */
#include "engine/EngineTest.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticlePlayer.h"
#include "engine/render/SceneryRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/Stage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/window/OffscreenRenderer.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 0.8f, 0}, kBlue{0, 0, 1};

MATCHER(IsRed, "") {
    return arg.r > 100 && arg.g < 20 && arg.b < 20;
}
MATCHER(IsBlue, "") {
    return arg.b > 100 && arg.r < 20 && arg.g < 20;
}
// Full light on kGreen gives 0.8 * 255 = 204. Values from 150 to 190 match neither this nor the
// shaded range, so a half-dark spot such as a shadow's soft edge fails both.
MATCHER(IsSunlitGrass, "") {
    return arg.g > 190 && arg.r < 20 && arg.b < 20;
}
MATCHER(IsShadedGrass, "") {
    return arg.g > 100 && arg.g < 150 && arg.r < 20 && arg.b < 20;
}

ModelRef Grass() {
    MeshBuilder mesh;
    // The corners run counter-clockwise seen from above, so the lawn faces up. It casts no shadow,
    // which leaves the models as the source of the dark spots on it.
    mesh.AddQuad({{-99, 0, -99}, kGreen}, {{-99, 0, 99}, kGreen}, {{99, 0, 99}, kGreen}, {{99, 0, -99}, kGreen});
    return Model::FromMeshes({mesh.Build()}, {.castsShadow = false});
}

ModelRef Cube(Color color) {
    return Model::FromMeshes({shapes::Cube()}, {.color = color});
}

// Where the sun puts the shadow of a point on level ground.
Vec3 ShadowOf(Vec3 point) {
    // Slides the point along the sun's line until its height is 0: for y = 6 the factor 6 / sun.y
    // takes off exactly 6. This works whichever way along the line the direction points, as long
    // as it is not level.
    const Vec3 sun = Lighting().sunDirection;
    return point - sun * (point.y / sun.y);
}

class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        SceneObject& camera = Scene::current().Create("Camera");
        // From 42 up, a view pitched down by 51 degrees meets the ground 42 / tan(51) = 34 ahead,
        // so the camera looks at the world's origin.
        camera.setPosition({0, 42, -34});
        camera.setRotation(Pitch(51));
        camera.Add<Camera>();
        Place(Grass(), Vec3(0), 1);
    }

    static ModelRenderer& Place(ModelRef model, Vec3 position, float scale = 3) {
        SceneObject& object = Scene::current().Create("Model");
        object.setPosition(position);
        object.setLocalScale(Vec3(scale));
        return object.Add<ModelRenderer>(std::move(model));
    }

    SceneObject& AddWidget(const Placement& placement) {
        SceneObject& widget = _canvas.AddChild("Widget");
        widget.Add<UiRect>(placement);
        return widget;
    }

    void Draw() { _picture = _renderer.Screenshot(); }
    // Screen points count y from the bottom and bitmap rows from the top: in a picture 960 high, y
    // = 0 is row 959.
    Pixel OnScreen(Vec2 point) const { return _picture.At(int(point.x), _picture.height() - 1 - int(point.y)); }
    Pixel InWorld(Vec3 point) const { return OnScreen(Camera::main()->WorldToScreenPoint(point)); }

    // Over every pixel that the area touches.
    int CountPixels(Rect area, Pixel color) const {
        int count = 0;
        // An area from 10.4 to 12.2 takes in pixels 10, 11 and 12. It must lie within the picture,
        // since nothing is clipped here.
        for (int y = FloorToInt(area.y); y < CeilToInt(area.max().y); ++y) {
            for (int x = FloorToInt(area.x); x < CeilToInt(area.max().x); ++x) count += OnScreen(Vec2(x, y)) == color;
        }
        return count;
    }

    SceneObject& _canvas = Scene::current().Create("Canvas").Add<Canvas>().object();
    OffscreenRenderer _renderer;
    Bitmap _picture;
};

TEST_F(DrawingTest, ModelShadowAndCaptionAreWhereTheyBelongAtAnySize) {
    const Vec3 cube(-4, 6, 3);
    Place(Cube(kRed), cube);
    SceneObject& button = AddWidget(At(Anchor::Bottom, {0, 200}, {500, 160}));
    button.Add<Image>(ImageFields{._color = kBlue});
    AddWidget(At(Anchor::Bottom, {0, 200}, {300, 160})).Add<Text>(TextFields{._text = "Play", ._size = 96});

    for (const auto& [width, height] : {std::pair(540, 960), {1280, 720}}) {
        Screen::current().Resize(width, height);
        Step();
        Draw();
        EXPECT_THAT(InWorld(cube), IsRed());
        EXPECT_THAT(InWorld(ShadowOf(cube)), IsShadedGrass());
        EXPECT_THAT(InWorld({6, 0, -3}), IsSunlitGrass());

        const Rect face = button.Get<UiRect>()->screenRect();
        const Pixel white{255, 255, 255, 255};
        // The caption's box is 300 wide on a button of 500, so this corner is free of letters.
        EXPECT_THAT(OnScreen(face.min() + 8.0f), IsBlue());
        EXPECT_GT(CountPixels(face, white), 200);
        // Equal counts mean that no pure white lies outside the button, so the caption has not run
        // over its edge or been drawn elsewhere.
        EXPECT_EQ(CountPixels(face, white), CountPixels(Screen::current().bounds(), white));
    }
}

TEST_F(DrawingTest, EveryQualityShowsTheSameWorld) {
    Screen::current().Resize(900, 1200);
    const Vec3 cube(5, 6, 12);
    Place(Cube(kRed), cube);
    for (const Quality quality : {Quality::HalfSize, Quality::ThreeQuarterSize, Quality::Plain, Quality::Smoothed}) {
        // The same screen points are looked up at each quality, so a picture must have the
        // screen's full size even when the scene is drawn smaller.
        _picture = _renderer.Screenshot(quality);
        EXPECT_THAT(InWorld(cube), IsRed());
        EXPECT_THAT(InWorld(ShadowOf(cube)), IsShadedGrass());
    }
}

TEST_F(DrawingTest, ModelOutOfSightStillThrowsItsShadowIntoIt) {
    const Vec3 cube(-15, 9, -4);
    Place(Cube(kRed), cube);
    // Half the cube's size of 3 is 1.5, so this is its right, upper, far corner. With that left of
    // the screen, the cube can show itself only by its shadow.
    ASSERT_LT(Camera::main()->WorldToScreenPoint(cube + Vec3(1.5f)).x, 0);
    Draw();
    EXPECT_THAT(InWorld(ShadowOf(cube)), IsShadedGrass());
}

TEST_F(DrawingTest, ShadowsOfSceneryStayAndThoseOfModelsFollowWhileTheCameraTravels) {
    constexpr int kPosts = 8;
    const auto post = [](int index) { return Vec3(-4, 6, 3) + Vec3(5, 0, 7) * static_cast<float>(index); };
    const auto scenery = std::make_shared<Scenery>();
    for (int i = 0; i < kPosts; ++i) scenery->Add(Cube(kRed), NodePose{.position = post(i), .scale = Vec3(2)}.matrix());
    Scene::current().Create("Scenery").Add<SceneryRenderer>(scenery);
    SceneObject& walker = Place(Cube(kBlue), Vec3(0), 2).object();

    for (int i = 0; i < kPosts; ++i) {
        // For the first post this is the fixture's own camera position, (0, 42, -34). Moving by
        // the same step as the posts keeps each one at the same place in the picture.
        Camera::main()->object().setPosition(post(i) + Vec3(4, 36, -37));
        // Both places are at the post's height of 6, so the three shadows lie as far apart on the
        // ground as the points themselves and do not overlap.
        const Vec3 left = post(i) + Vec3(3, 0, -7), reached = post(i) + Vec3(-1, 0, -11);
        for (const Vec3& place : {left, reached}) {
            walker.setPosition(place);
            Draw();
            EXPECT_THAT(InWorld(ShadowOf(post(i))), IsShadedGrass());
            EXPECT_THAT(InWorld(ShadowOf(place)), IsShadedGrass());
        }
        // The camera stood still while the walker moved on, so a shadow kept from the picture
        // before would still darken this spot.
        EXPECT_THAT(InWorld(ShadowOf(left)), IsSunlitGrass());
    }
}

TEST_F(DrawingTest, MarkedModelShowsAsOneRingedFigureThroughWhatHidesItAndNeverOverItself) {
    // Two cubes of one model, the second behind the first and reaching out beside it.
    auto pair = std::make_shared<Model>();
    pair->nodes = {{.name = "Front"}, {.name = "Back"}};
    // There is one pose for each node, and the second part takes its place from node 1. The scale
    // of 2 turns its offset into (1.2, 0, 2), the point that onBack aims at.
    pair->restPose = {NodePose{}, NodePose{.position = {0.6f, 0, 1}}};
    pair->parts = {{.mesh = shapes::Cube()}, {.mesh = shapes::Cube(), .node = 1}};
    pair->materials = {{.color = kRed}};
    const Vec3 front(0, 1, 0);
    Place(pair, front, 2).ShowWhenHidden({0, 0, 1, 0.5f}, {0, 0, 0, 1});

    // From the middle of the front cube along the screen, leftward or up onto the top of the back one.
    const Vec2 middle(Camera::main()->WorldToScreenPoint(front));
    const auto walk = [&](Vec2 step) {
        std::vector<Pixel> pixels;
        for (Vec2 point = middle; pixels.size() < 80; point += step) pixels.push_back(OnScreen(point));
        return pixels;
    };
    const Vec2 left(-1, 0),
        onBack = glm::normalize(Vec2(Camera::main()->WorldToScreenPoint(front + Vec3(1.2f, 0, 2))) - middle);

    // In plain sight, neither its fill nor its outline shows: not over the front cube, where the back one lies behind
    // it, nor around the model.
    Draw();
    // Red cube and green lawn both exceed their own blue by more than 40; the blue fill and the
    // black outline do not.
    for (const Vec2& step : {left, onBack}) {
        EXPECT_TRUE(std::ranges::all_of(walk(step),
                                        [](const Pixel& pixel) { return std::max(pixel.r, pixel.g) > pixel.b + 40; }))
            << "stepping by " << step.x << ", " << step.y;
    }

    // Behind a wall that shows nothing but its colour, it is one even half-blue fill, where its cubes overlap too,
    // ringed in black on the wall.
    const auto wall = Model::FromMeshes({shapes::Cube()}, {.color = kWhite, .shading = Shading::Unlit});
    Place(wall, Lerp(front, Camera::main()->object().position(), 0.15f), 8);
    Draw();
    const auto near = [](int r, int g, int b) {
        return [=](const Pixel& pixel) {
            return std::max({std::abs(pixel.r - r), std::abs(pixel.g - g), std::abs(pixel.b - b)}) <= 3;
        };
    };
    for (const Vec2& step : {left, onBack}) {
        const std::vector<Pixel> pixels = walk(step);
        // Half blue over white is (128, 128, 255). A second layer of fill where the cubes overlap
        // would be darker and end the run early, so the first pixel that differs has to be the
        // ring.
        const auto ring = std::ranges::find_if_not(pixels, near(128, 128, 255));
        ASSERT_GE(ring - pixels.begin(), 10) << "stepping by " << step.x << ", " << step.y;
        // The slanted way runs close along the back cube's edge, where the ring is blended with the wall.
        if (step != left) continue;
        EXPECT_GE(std::count_if(ring, ring + 6, near(0, 0, 0)), 1);
        EXPECT_TRUE(std::all_of(ring + 6, pixels.end(), near(255, 255, 255)));
    }
}

TEST_F(DrawingTest, TextureOffsetPicksACellForOneRendererOnly) {
    Bitmap atlas(8, 8, {255, 0, 0, 255});
    // Turns rows 4 to 7 blue in one run, which relies on rows being stored one after another. The
    // end is one past the last pixel, as std::fill leaves its end out.
    std::fill(&atlas.At(0, 4), &atlas.At(7, 7) + 1, Pixel{0, 0, 255, 255});
    const ModelRef flag = Model::FromMeshes({shapes::Cube()}, {.texture = Texture::FromBitmap(atlas)});
    // An offset of 0.75 is six of the atlas's eight rows. Both renderers share one model and
    // texture, so an offset stored in either of those would turn the other cube blue too.
    Place(flag, {-4, 2, 0}).SetTextureOffset(0, {0, 0.75f});
    Place(flag, {4, 2, 0});
    Draw();
    EXPECT_THAT(InWorld({-4, 2, 0}), IsBlue());
    EXPECT_THAT(InWorld({4, 2, 0}), IsRed());
}

TEST_F(DrawingTest, StageShowsItsModelUprightInAWidgetAndNotInTheWorld) {
    // Seen from the level of its base, the cube fills the upper half of the picture.
    const Viewpoint viewpoint = Viewpoint::LookingAt({0, -0.5f, -3}, {0, -0.5f, 0}, 40);
    // The cube is white so that the tint alone gives its colour.
    Stage& stage = Scene::current().Create("Stage").Add<Stage>(Cube(kWhite), viewpoint, 64, 64);
    SceneObject& widget = AddWidget(At(Anchor::Top, {0, -300}, {400, 400}));
    widget.Add<RawImage>().setTexture(stage.texture());
    const Vec2 middle = widget.Get<UiRect>()->screenRect().center();

    stage.setTint(kRed);
    Draw();
    EXPECT_THAT(OnScreen(middle + Vec2(0, 40)), IsRed());
    // The lower half of the stage's picture is empty and must let the lawn behind the widget
    // through. An upside-down picture would show the cube here instead.
    EXPECT_THAT(OnScreen(middle - Vec2(0, 40)), IsSunlitGrass());
    EXPECT_THAT(InWorld(Vec3(0)), IsSunlitGrass());

    // A new tint must reach the widget without the texture being set again.
    stage.setTint(kBlue);
    Draw();
    EXPECT_THAT(OnScreen(middle + Vec2(0, 40)), IsBlue());
}

TEST_F(DrawingTest, ParticlesFlyForTheirLifetime) {
    const auto effect = std::make_shared<ParticleEffect>();
    ParticleEmitter& rising = effect->emitters.emplace_back();
    rising.shape = shapes::Puff();
    // With both ends of the range at 8, the speed is certain: the particle is 4 up after half a
    // second and would be 8 up after a whole one, by which time its life is over.
    rising.upwardSpeed = {8, 8};
    rising.colors = {kRed};
    const auto& player = Scene::current().Create("Effect").Add<ParticlePlayer>(effect);
    Run(0.5f);
    Draw();
    EXPECT_THAT(InWorld({0, 4, 0}), IsRed());

    Run(0.5f);
    Draw();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_THAT(InWorld({0, 8, 0}), testing::Not(IsRed()));
}

}  // namespace
}  // namespace engine
