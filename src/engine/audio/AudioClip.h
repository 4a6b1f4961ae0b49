// A sound file. Loading reads only its header: the samples are decoded when a device first plays it.
#pragma once

#include <filesystem>
#include <memory>
#include <utility>

#include "engine/assets/SharedAssets.h"

namespace engine {

class AudioClip {
public:
    AudioClip(std::filesystem::path file, float length) : _file(std::move(file)), _length(length) {}

    // Throws an error that names the file if it is missing or holds no mono or stereo sound.
    static AudioClipRef Load(const std::filesystem::path& file);

    const std::filesystem::path& file() const { return _file; }
    float length() const { return _length; }  // seconds

private:
    std::filesystem::path _file;
    float _length;
};

}  // namespace engine
