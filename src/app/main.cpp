#include <fmt/format.h>

#include <csignal>
#include <cstdlib>
#include <random>

#include "app/Options.h"
#include "content/Application.h"
#include "engine/audio/Audio.h"
#include "engine/localization/Localization.h"
#include "engine/window/FrameLoop.h"

namespace {

using namespace engine;

volatile std::sig_atomic_t interrupted = 0;

// Progress is saved at the end of every frame, so all that a signal has to do is let the frame finish.
void EndOnSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { interrupted = 1; });
}

void Play(const app::Options& options) {
    const auto catalog = std::make_shared<const content::Catalog>(options.assets);
    Window window({.title = "Bannerhold", .applicationId = BANNERHOLD_APPLICATION_ID, .size = options.size});
    window.SetIcon(catalog->art.icon("bannerhold")->Decode(128));

    const EngineOptions engineOptions{.seed = std::random_device()(),
                                      .screenWidth = window.pixelSize().width,
                                      .screenHeight = window.pixelSize().height,
                                      .folders = UserFolders::FromEnvironment("bannerhold"),
                                      .opensLinks = true};
    content::Application application(catalog, engineOptions, Game::Scenes::kBoot, SystemLanguage());
    Audio::current().OpenSpeakers();
    FrameLoop(application.engine(), window).Run([] { return interrupted != 0; });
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
