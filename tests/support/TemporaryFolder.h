// A fresh folder that is removed, with all it holds, at the end of a test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace support {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "bannerhold-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder like " + pattern);
        _path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

    // Writes a file, and any folder on the way to it, and returns its full path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const {
        auto file = _path / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }

    // Empty for a file that is not there.
    std::string Read(const std::filesystem::path& name) const {
        std::ostringstream content;
        content << std::ifstream(_path / name, std::ios::binary).rdbuf();
        return content.str();
    }

private:
    std::filesystem::path _path;
};

}  // namespace support
