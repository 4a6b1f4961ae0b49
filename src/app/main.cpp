#include <fmt/format.h>

#include <csignal>
#include <cstdlib>
#include <future>
#include <random>

#include "app/Options.h"
#include "content/Application.h"
#include "content/Identity.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/localization/Localization.h"
#include "engine/render/Graphics.h"
#include "engine/render/View.h"
#include "engine/scene/Scene.h"
#include "engine/window/FrameLoop.h"

namespace {

using namespace engine;

volatile std::sig_atomic_t interrupted = 0;

// Progress is saved at the end of every frame, so all that a signal has to do is let the frame finish.
void EndOnSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { interrupted = 1; });
}

// Reading the content and opening the window take about equally long, so they are done side by side.
std::shared_ptr<const content::Catalog> LoadWhileOpening(const app::Options& options, std::optional<Window>& window) {
    auto loading = std::async(std::launch::async, [&] { return std::make_shared<content::Catalog>(options.assets); });
    try {
        window.emplace(WindowOptions{content::kProductName, options.size});
    } catch (...) {
        loading.get();  // Broken content is reported even where there is no display.
        throw;
    }
    return loading.get();
}

// The boot scene shows nothing, so its few frames are neither drawn nor waited for.
void HurryToMenu(Engine& engine) {
    constexpr int kMostFrames = 30;
    for (int i = 0; i < kMostFrames && Scene::current().activeIndex() != Game::Scenes::kMainMenu; ++i) engine.Step(0);
}

// The scene makes its scenery when it is first looked at, which can be done while the renderer is being set up.
std::future<void> PrepareScenery() {
    return std::async(std::launch::async, [] { Graphics::current().ComposeMainView(); });
}

void Play(const app::Options& options) {
    Window::NameApplication(content::kApplicationId);
    auto speakers = std::async(std::launch::async, AudioDevice::OpenDefault);
    std::optional<Window> window;
    const auto catalog = LoadWhileOpening(options, window);
    window->SetIcon(catalog->art.icon("bannerhold")->Decode(128));

    const EngineOptions engineOptions{.seed = std::random_device()(),
                                      .screenWidth = window->pixelSize().width,
                                      .screenHeight = window->pixelSize().height,
                                      .folders = UserFolders::FromEnvironment("bannerhold"),
                                      .opensLinks = true};
    content::Application application(catalog, engineOptions, Game::Scenes::kBoot, SystemLanguage());
    Audio::current().UseSpeakers(speakers.get());
    HurryToMenu(application.engine());

    auto scenery = PrepareScenery();
    FrameLoop loop(application.engine(), *window);
    scenery.get();
    loop.Run([] { return interrupted != 0; });
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto parsed = app::ParseOptions(argc, argv);
        if (const auto* exit = std::get_if<app::Exit>(&parsed)) return exit->status;
        EndOnSignals();
        Play(std::get<app::Options>(parsed));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
