// The references by which immutable assets are shared, for headers that only pass them on.
#pragma once

#include <memory>

namespace engine {

class AudioClip;
class Texture;

using AudioClipRef = std::shared_ptr<const AudioClip>;
using TextureRef = std::shared_ptr<const Texture>;

}  // namespace engine
