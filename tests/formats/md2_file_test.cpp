#include "engine/loaders/formats/md2/md2_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "engine/loaders/formats/md2/md2_normals.h"
#include "tests/models/model_files.h"
#include "tests/support/allocation_counter.h"

namespace lumora::formats {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::SizeIs;

/// A file of version 7 with a skin of 64 by 0, whose frames each hold two vertices.
Bytes TwoVertexFile(const Bytes& coords, const Bytes& triangles, int frame_count) {
    constexpr int kHeaderSize = 68;
    const auto coords_size = static_cast<int>(coords.size());
    const auto triangles_size = static_cast<int>(triangles.size());
    Bytes file = Pack(BytesOf("IDP2"), 7, 64, 0, 0, 0, 2, coords_size / 4, triangles_size / 12, 0,
                      frame_count, 0, kHeaderSize, kHeaderSize + coords_size,
                      kHeaderSize + coords_size + triangles_size, 0, 0, coords, triangles);
    while (frame_count-- > 0) {
        Append(file, Pack(Float3{1, 2, 3}, Float3{10, 20, 30}, BytesOf(" run "), Bytes(11),
                          Bytes{1, 1, 1, 161, 0, 0, 0, 162}));
    }
    return file;
}

TEST(MD2File, HoldsEveryFrameWithOutwardNormals) {
    const MD2File file = ParseMD2File(MakeMD2File(AsymmetricModel(), 3));
    ASSERT_THAT(file.frames, SizeIs(3));
    EXPECT_THAT(file.triangles, SizeIs(24));
    EXPECT_EQ(file.frames[2].name, "frame2");
    ASSERT_THAT(file.frames[2].verts, SizeIs(48));
    const TMD2Vertex& corner = file.frames[2].verts[22];
    EXPECT_NEAR(corner.x, 5, 0.01);
    EXPECT_NEAR(corner.y, 1, 0.01);
    EXPECT_NEAR(corner.z, 2, 0.01);
    EXPECT_EQ(kMD2Normals[corner.normalindex], (Float3{0, 0, 1}));
    for (const auto& [x, y, z] : kMD2Normals) EXPECT_NEAR(std::hypot(x, y, z), 1, 1e-5);
}

TEST(MD2File, CopiesAVertexOnceForEachFurtherPairOfCoordinates) {
    const Bytes bytes = TwoVertexFile(Shorts(16, 1, -32, 1, 16, 1),
                                      Shorts(0, 1, 0, 0, 0, 1,  // Vertex 0 lies on a seam.
                                             0, 0, 1, 2, 1, 0,  // Entry 2 equals entry 0.
                                             0, 1, 2, 0, 0, 0),
                                      1);
    const MD2File file = ParseMD2File(bytes);
    EXPECT_EQ(file.header.version, 7);
    EXPECT_THAT(file.triangles,
                ElementsAre(FieldsAre(0, 1, 2, 0, 0, 1), FieldsAre(0, 2, 1, 2, 1, 0)));
    EXPECT_THAT(file.tex_coords,
                ElementsAre(FieldsAre(0.25f, 0), FieldsAre(0.25f, 0), FieldsAre(-0.5f, 0)));
    EXPECT_EQ(file.frames.at(0).name, "run");
    EXPECT_THAT(file.frames[0].verts,
                ElementsAre(FieldsAre(11, 22, 33, 161), FieldsAre(10, 20, 30, 0),
                            FieldsAre(11, 22, 33, 161)));
    EXPECT_EQ(ParseMD2File(bytes, MD2SkinPositions::kUnsigned).tex_coords.at(2).u, 1023.5f);
}

TEST(MD2File, TellsWhyItFails) {
    EXPECT_EQ(ParseMD2File(BytesOf("IDP3 and more")).status, ParseStatus::kWrongFormat);
    EXPECT_EQ(ParseMD2File(TwoVertexFile({}, {}, 0)).status, ParseStatus::kRefused);
    Bytes cut = TwoVertexFile({}, {}, 2);
    cut.pop_back();
    EXPECT_EQ(ParseMD2File(cut).status, ParseStatus::kCutShort);
}

TEST(MD2File, RefusesMoreSeamCopiesThanASurfaceOrTheFileCanAccountFor) {
    const auto status_with = [](std::size_t pairs, int frame_count) {
        Bytes coords;
        Bytes triangles;
        for (std::size_t i = 0; i < pairs; ++i) {
            Append(coords, Shorts(i, 0));
            Append(triangles, Shorts(0, 1, 1, i, i, i));
        }
        return ParseMD2File(TwoVertexFile(coords, triangles, frame_count)).status;
    };
    EXPECT_EQ(status_with(32'768, 1), ParseStatus::kOk);
    EXPECT_EQ(status_with(32'769, 1), ParseStatus::kRefused);
    EXPECT_EQ(status_with(1000, 1000), ParseStatus::kRefused);
}

TEST(MD2File, SetsNoRoomAsideForMoreVerticesThanTheFileHolds) {
    // The header promises a surface's worth of vertices; no frame could hold them.
    constexpr int kHeaderSize = 68;
    const Bytes file =
        Pack(BytesOf("IDP2"), 8, 64, 64, 0, 0, 65'536, 1, 1, 0, 1, 0, kHeaderSize, kHeaderSize + 4,
             kHeaderSize + 16, 0, 0, Shorts(0, 0), Shorts(0, 1, 2, 0, 0, 0));
    const AllocationCounter counter;
    EXPECT_EQ(ParseMD2File(file).status, ParseStatus::kCutShort);
    EXPECT_LE(counter.largest(), 64 * file.size());
}

}  // namespace
}  // namespace lumora::formats
