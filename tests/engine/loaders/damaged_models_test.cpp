#include <gtest/gtest.h>

#include <string>

#include "engine/geometry/mesh/mesh.h"
#include "engine/geometry/texture/texture.h"
#include "tests/engine/engine_reset.h"
#include "tests/engine/loaders/model_test.h"
#include "tests/models/model_files.h"
#include "tests/support/captured_output.h"

namespace lumora::test {
namespace {

using namespace engine;

class DamagedModels : public testing::Test {
protected:
    DamagedModels() { SkinImage().SavePng(folder.PathOf("skin.png")); }
    ~DamagedModels() override { FreeEverything(); }

    /// Loads the bytes in both ways; each gives null or a sound model, and freeing it leaves
    /// nothing behind.
    static void ExpectHarmless(const std::string& path, const std::string& label) {
        for (const auto load : {Mesh::LoadMesh, Mesh::LoadAnimMesh}) {
            Mesh* const model = load(path, nullptr);
            if (!model) {
                ASSERT_EQ(Entity::store.size(), 0) << label;
                continue;
            }
            ASSERT_TRUE(IsSound(*model)) << label;
            model->FreeEntity();
            ASSERT_EQ(Entity::store.size(), 0) << label;
        }
    }

    const TempFolder folder;
};

TEST_F(DamagedModels, AreHarmlessWhenCutAtAnyLength) {
    CaptureStdout([&] {
        for (const ModelFile& file : SampleModelFiles()) {
            if (file.name.ends_with(".obj") || file.name.ends_with(".mtl")) continue;
            for (std::size_t length = 0; length < file.bytes.size(); ++length) {
                Bytes bytes(file.bytes.begin(),
                            file.bytes.begin() + static_cast<std::ptrdiff_t>(length));
                if (file.name.ends_with(".3ds")) bytes = With3DSLengthMended(bytes);
                const std::string path = folder.Write(file.name, bytes);
                ExpectHarmless(path, file.name + " cut to " + std::to_string(length));
                if (HasFatalFailure()) return;
            }
        }
    });
}

TEST_F(DamagedModels, AreHarmlessWithAnyTwoBytesOverwritten) {
    CaptureStdout([&] {
        for (const ModelFile& file : SampleModelFiles()) {
            if (file.name.ends_with(".obj") || file.name.ends_with(".mtl")) continue;
            const bool is_text = file.name.ends_with(".x");
            for (std::size_t i = 1; i < file.bytes.size(); i += is_text ? 7 : 3) {
                Bytes bytes = file.bytes;
                bytes[i - 1] = bytes[i] = is_text ? '9' : UINT8_MAX;
                if (file.name.ends_with(".3ds")) bytes = With3DSLengthMended(bytes);
                const std::string path = folder.Write(file.name, bytes);
                ExpectHarmless(path, file.name + " at " + std::to_string(i));
                if (HasFatalFailure()) return;
            }
        }
    });
}

}  // namespace
}  // namespace lumora::test
