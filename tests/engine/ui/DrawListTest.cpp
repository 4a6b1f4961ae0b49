#include "engine/ui/draw/DrawList.h"

#include "engine/EngineTest.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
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

}  // namespace
}  // namespace engine
