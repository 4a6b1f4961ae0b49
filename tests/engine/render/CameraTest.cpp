#include "engine/render/Camera.h"

#include "engine/EngineTest.h"
#include "engine/core/Screen.h"

namespace engine {
namespace {

// What the default lens sees at unit depth on either side of its axis: across and down a 9:16 phone, and down a 9:20
// one.
const float kAcrossPhone = std::tan(Radians(20)) * 9 / 16;
const float kDownPhone = std::tan(Radians(20));
const float kDownTallPhone = kAcrossPhone * 20 / 9;

struct Framing {
    int width, height;
    // Half of what the screen shows at unit depth, across it and from top to bottom.
    float across, down;
};

class CameraTest : public EngineTest, public testing::WithParamInterface<Framing> {
protected:
    const Camera& camera = Scene::current().Create("Camera").Add<Camera>();
};

TEST_P(CameraTest, TheShortSideSeesWhatAPhoneSeesAcross) {
    const Framing framing = GetParam();
    Screen::current().Resize(framing.width, framing.height);
    const Vec3 corner = camera.WorldToViewportPoint({framing.across, framing.down, 1});
    EXPECT_NEAR(corner.x, 1, 1e-4f);
    EXPECT_NEAR(corner.y, 1, 1e-4f);
    EXPECT_NEAR(Camera::FieldOfView({}, camera.aspect()), 2 * Degrees(std::atan(framing.down)), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CameraTest,
    testing::Values(Framing{540, 960, kAcrossPhone, kDownPhone},
                    // A taller phone sees more above and below, up to 9:20; past it, less at the sides.
                    Framing{1080, 2400, kAcrossPhone, kDownTallPhone},
                    Framing{1080, 2520, kDownTallPhone * 1080 / 2520, kDownTallPhone},
                    // Nearer square, less above and below, so that it is continuous with the landscape rule.
                    Framing{768, 1024, kAcrossPhone, kAcrossPhone * 1024 / 768},
                    Framing{900, 900, kAcrossPhone, kAcrossPhone},
                    // A landscape window sees from top to bottom what a phone sees from side to side.
                    Framing{1280, 720, kDownPhone, kAcrossPhone}, Framing{1920, 1080, kDownPhone, kAcrossPhone},
                    Framing{2400, 1080, kDownTallPhone, kAcrossPhone},
                    Framing{2520, 1080, kDownTallPhone, kDownTallPhone * 1080 / 2520}));

}  // namespace
}  // namespace engine
