/*
 * Loads the model files in the asset folder, damaged copies of one of them, and broken images.
 * Shipped models must load with faces that agree with their normals. Damaged input may either load
 * into something usable or be refused with an error that names the file, and a temporary folder
 * holds the copies made for this.
 */
#include <random>

#include "SourceDirectory.h"
#include "engine/EngineTest.h"
#include "engine/render/Model.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

using testing::HasSubstr;
using ArtFilesTest = EngineTest;

const std::filesystem::path kModels = std::filesystem::path(kSourceDirectory) / "assets/models";

// Compares the side that a triangle's winding faces with the stored normal of its first corner.
// Corners (0, 0, 0), (1, 0, 0), (0, 1, 0) face +z, so a normal of (0, 0, -1) gives -1 and is
// counted.
int CountInsideOutTriangles(const Mesh& mesh) {
    int count = 0;
    for (std::size_t i = 0; i < mesh.indices().size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.vertices()[mesh.indices()[i + n]]; };
        const Vec3 facing =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        const auto normal = corner(0).normal;
        count += glm::dot(Normalized(facing), Vec3(normal[0], normal[1], normal[2])) < 0;
    }
    return count;
}

TEST_F(ArtFilesTest, EveryShippedModelLoadsWithItsFacesOutward) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(kModels)) {
        // The walk also yields the folders themselves. Whatever else lies in there is loaded as a
        // model, so a file of another kind would fail here.
        if (!file.is_regular_file()) continue;
        const ModelRef model = Model::Load(file.path());
        EXPECT_FALSE(model->parts.empty()) << file;
        for (const Model::Part& part : model->parts) EXPECT_EQ(CountInsideOutTriangles(*part.mesh), 0) << file;
    }
}

TEST_F(ArtFilesTest, DamagedModelLoadsOrIsRefusedByName) {
    const support::TemporaryFolder folder;
    std::filesystem::copy(kModels / "units/raider.glb", folder.path() / "whole.glb");
    const std::string whole = folder.Read("whole.glb");
    EXPECT_THROW(Model::Load(folder.Write("cut.glb", whole.substr(0, whole.size() / 2))), std::runtime_error);

    // Changed digits keep the file's description well-formed while its indices, counts and offsets go wrong.
    std::mt19937 random(1);
    for (int attempt = 0; attempt < 150; ++attempt) {
        std::string bytes = whole;
        for (int change = 0; change < 3; ++change) {
            // In a GLB file the JSON description comes before the chunk marked "BIN", so the
            // search for a digit starts in the header or the description. The generator's sequence
            // is fixed by the C++ standard, so a given seed does the same damage in each run.
            const std::size_t digit = bytes.find_first_of("0123456789", random() % bytes.find("BIN"));
            bytes.at(digit) = static_cast<char>('0' + random() % 10);
        }
        try {
            const ModelRef model = Model::Load(folder.Write("damaged.glb", bytes));
            Pose pose = model->restPose;
            // A model that was accepted must also stand being used: sampling and bounds read the
            // data that the changed digits describe.
            for (const AnimationClip& clip : model->clips) clip.Sample(0.5f, pose);
            model->bounds();
        } catch (const std::runtime_error& error) {
            // Only a runtime_error is an accepted refusal; an exception of another kind leaves the
            // loop and fails the test.
            EXPECT_THAT(error.what(), HasSubstr("damaged.glb"));
        }
    }
}

TEST_F(ArtFilesTest, BrokenImageIsNamedAndShowsAsNothing) {
    const support::TemporaryFolder folder;
    EXPECT_THAT([&] { Texture::Load(folder.path() / "absent.svg"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("absent.svg")));

    for (const char* name : {"broken.svg", "broken.png"}) {
        // Unlike an absent file, unreadable content does not throw: it gives an empty pixel and
        // one reported error. The second round expects its own error alone, so TakeErrors has to
        // clear what it returns.
        EXPECT_EQ(Texture::Load(folder.Write(name, "not a picture"))->Decode(64).At(0, 0), Pixel{});
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr(name)));
    }
}

}  // namespace
}  // namespace engine
