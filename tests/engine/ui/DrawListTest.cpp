#include "engine/ui/draw/DrawList.h"

#include "engine/EngineTest.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class DrawListTest : public EngineTest {
protected:
    Text& AddText(Vec2 box, TextFields fields) {
        return canvas.AddChild("Text").Add<UiRect>(At(Vec2(0), box)).object().Add<Text>(std::move(fields));
    }

    SceneObject& canvas = Scene::current().Create("Canvas").Add<Canvas>().object();
    DrawList list;
};

TEST_F(DrawListTest, ALongTextWrapsOrShrinksIntoItsRectangle) {
    for (const bool wrap : {false, true}) {
        Text& text = AddText({400, 200}, {._text = "OK", ._size = 90, ._wrap = wrap});
        list.Rebuild();
        text.setText("Änderungen übernehmen und weiterkämpfen");
        list.Rebuild();

        constexpr float kOverhang = 4;
        const Rect room = text.uiRect().screenRect();
        EXPECT_EQ(list.vertices().size(), 4u * 36);
        for (const DrawList::Vertex& vertex : list.vertices()) {
            ASSERT_TRUE(Rect::Between(room.min() - kOverhang, room.max() + kOverhang).Contains(vertex.position));
        }
        text.object().Destroy();
    }
}

TEST_F(DrawListTest, NoLetterGoesMissingWhenResizingHasFilledTheAtlas) {
    AddText({1000, 300}, {._text = "WMOQB", ._size = 200, ._outline = 0.02f});
    for (int width = 900; width < 1080; width += 5) {
        Screen::current().Resize(width, 1920);
        list.Rebuild();
        ASSERT_EQ(list.vertices().size(), 2u * 4 * 5) << width;
    }
}

TEST_F(DrawListTest, TheSmallestLettersAreMeasuredAsTheyShowOnEachCanvas) {
    Screen::current().Resize(1280, 720);
    AddText({600, 200}, {._text = "World", ._size = 60});
    SceneObject& upright = Scene::current().Create("Upright").Add<Canvas>(1, CanvasFit::Whole).object();
    Text& shrunk = upright.AddChild("Text")
                       .Add<UiRect>(At(Vec2(0), {600, 200}))
                       .object()
                       .Add<Text>(TextFields{._text = "Whole", ._size = 60});
    list.Rebuild();
    EXPECT_NEAR(list.smallestLetterSize(), 60 * 0.375f, 0.01f);

    shrunk.object().setLocalScale(Vec3(0.5f));
    list.Rebuild();
    EXPECT_NEAR(list.smallestLetterSize(), 60 * 0.375f / 2, 0.01f);

    shrunk.object().SetActive(false);
    list.Rebuild();
    EXPECT_NEAR(list.smallestLetterSize(), 60 * 720 / 1080.0f, 0.01f);
}

// A check of the picture reads a widget's letters, alpha and clip from here rather than from the widget. The record is
// kept only for such a check, and one that did not ask for it is refused rather than shown a picture of no widgets.
TEST_F(DrawListTest, EachWidgetThatDrawsIsRecordedWithItsQuadsClipAndLettersWhenAskedFor) {
    SceneObject& window = canvas.AddChild("Window").Add<UiRect>(At(Vec2(0), {300, 100})).object();
    window.Get<UiRect>()->clipsChildren = true;
    window.Add<Image>(ImageFields{._color = kWhite.WithAlpha(0.5f)});
    window.Add<CanvasGroup>(0.5f);
    SceneObject& price = window.AddChild("Price").Add<UiRect>(At(Vec2(0), {200, 60})).object();
    price.Add<Text>(TextFields{._text = "1 20", ._size = 40, ._outline = 0.1f});
    SceneObject& gone = window.AddChild("Gone").Add<UiRect>(At(Vec2(0), {200, 60})).object();
    gone.Add<Text>(TextFields{._text = "7"}).setEnabled(false);
    list.Rebuild();
    EXPECT_THROW(list.records(), std::logic_error);
    const std::size_t unrecorded = list.vertices().size();
    list.setKeepsRecord(true);
    list.Rebuild();

    EXPECT_EQ(list.vertices().size(), unrecorded);
    ASSERT_EQ(list.records().size(), 2u);
    const DrawList::Record& back = list.records()[0];
    const DrawList::Record& text = list.records()[1];
    EXPECT_EQ(back.widget, &window);
    EXPECT_EQ(back.canvas, canvas.Get<Canvas>().get());
    EXPECT_EQ(back.letterCount, 0);
    EXPECT_EQ(text.widget, &price);
    EXPECT_EQ(text.firstVertex, back.firstVertex + back.vertexCount);
    EXPECT_EQ(text.firstVertex + text.vertexCount, static_cast<int>(list.vertices().size()));
    // The outline's quads and the letters' own, but the letters once and without the space.
    EXPECT_EQ(text.vertexCount, 2 * 4 * 3);
    EXPECT_EQ(list.LettersOf(text), U"120");
    EXPECT_EQ(text.clip, window.Get<UiRect>()->screenRect());
    EXPECT_EQ(back.clip, Screen::current().bounds());
    // As the vertices carry it: the group's alpha times the colour's.
    EXPECT_EQ(list.vertices()[static_cast<std::size_t>(back.firstVertex)].color[3], 64);
    EXPECT_EQ(list.vertices()[static_cast<std::size_t>(text.firstVertex + text.vertexCount - 1)].color[3], 128);
}

// A bar that fades itself while full, and the layer that fades it out of someone's way, each own a group on it.
TEST_F(DrawListTest, TheGroupsOnOneObjectFadeItTogether) {
    SceneObject& bar = canvas.AddChild("Bar").Add<UiRect>(At(Vec2(0), {100, 20})).object();
    bar.Add<Image>(ImageFields{._color = kWhite});
    bar.AddChild("Point").Add<UiRect>(At(Vec2(0), Vec2(10))).object().Add<Image>(ImageFields{._color = kWhite});
    bar.Add<CanvasGroup>(0.5f);
    CanvasGroup& out = bar.Add<CanvasGroup>(0.5f);
    list.Rebuild();
    ASSERT_FALSE(list.vertices().empty());
    for (const DrawList::Vertex& vertex : list.vertices()) EXPECT_EQ(vertex.color[3], 64);

    out.setAlpha(0);
    list.Rebuild();
    EXPECT_TRUE(list.vertices().empty());
}

}  // namespace
}  // namespace engine
