#include "engine/services/LinkService.h"

#include "engine/core/Log.h"

#include <SDL_error.h>
#include <SDL_misc.h>

namespace engine {

void LinkService::Open(std::string uri) {
    _lastOpened = std::move(uri);
    if (_reachesDesktop && SDL_OpenURL(_lastOpened.c_str()) != 0)
        Log::Info("[Links] Could not open {}: {}", _lastOpened, SDL_GetError());
}

}  // namespace engine
