#include "engine/loaders/formats/b3d/b3d_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "tests/models/model_files.h"

namespace lumora::formats {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

B3DFile Parse(const auto&... chunks) { return ParseB3DFile(B3DChunk("BB3D", 1, chunks...)); }

Bytes Node(std::string_view name, const auto&... chunks) {
    return B3DChunk("NODE", name, Float3{}, Float3{1, 1, 1}, Float4{1, 0, 0, 0}, chunks...);
}

/// Vertices at the origin, then the given TRIS chunks.
Bytes Mesh(std::size_t vertex_count, const auto&... chunks) {
    const Bytes positions(vertex_count * sizeof(Float3));
    return B3DChunk("MESH", -1, B3DChunk("VRTS", 0, 0, 0, positions), chunks...);
}

Bytes Anim(int frames) { return B3DChunk("ANIM", 0, frames, 30.0f); }
Bytes Bone(float weight_on_first_vertex = 1) { return B3DChunk("BONE", 0, weight_on_first_vertex); }
Bytes PositionKey(int frame) { return B3DChunk("KEYS", 1, frame, Float3{1, 2, 3}); }

TEST(B3DFile, HoldsHierarchyMaterialsAndTrimmedSurfaces) {
    const B3DFile file = ParseB3DFile(MakeB3DFile(AsymmetricModel()));
    EXPECT_EQ(file.status, ParseStatus::kOk);
    EXPECT_TRUE(file.has_magic);
    EXPECT_THAT(file.textures, ElementsAre(Field(&B3DTexture::file, "skin.png")));
    EXPECT_EQ(file.brushes.at(0).color, (Float4{1, 0, 0, 1}));
    EXPECT_THAT(file.brushes.at(1).texture_ids, ElementsAre(0));
    ASSERT_THAT(file.nodes, SizeIs(2));
    EXPECT_EQ(file.nodes[1].parent, 0u);
    EXPECT_EQ(file.nodes[1].position, (Float3{2, 1, 0}));

    const B3DSurface& skin = file.nodes[0].mesh->surfaces.at(1);
    EXPECT_EQ(skin.brush_id, 1);
    EXPECT_THAT(skin.section.vertices, ElementsAre(16, 17, 18, 19, 20, 21, 22, 23));
    EXPECT_EQ(skin.section.triangles.at(1), (Triangle16{0, 2, 3}));
    const B3DVertex& corner = file.vertex_lists[skin.vertex_list].vertices[22];
    EXPECT_EQ(corner.position, (Float3{3, 1, 2}));
    EXPECT_EQ(corner.normal, (Float3{0, 0, 1}));
    EXPECT_EQ(corner.tex_coords[0], (Float2{1, 0}));
    EXPECT_EQ(corner.color, (Float4{1, 1, 1, 1}));
}

TEST(B3DFile, KeepsItsPlaceInUntidyChunks) {
    const Bytes hidden = Node("hidden");
    const B3DFile file =
        Parse(B3DChunk("BRUS", 9, "MESH brush", Float4{}, 0.0f, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9),
              B3DChunk("XT01", hidden), BytesOf("?x\1"),
              Node("root", B3DChunk("PHYS", hidden),
                   B3DChunk("MESH", 0,
                            B3DChunk("VRTS", 0, 3, 4, Float3{NAN, 1, INFINITY}, Float4{1, 2, 3, 4},
                                     Float4{5, 6, 7, 8}, Float4{}, Float3{9, 9, 9}, Bytes(48)),
                            B3DChunk("TRIS", 0, 0, 1, 0, 0, 1, 2), B3DChunk("JUNK"),
                            B3DChunk("TRIS", 0, 1, 1, 0, -1, 0, 0))));
    EXPECT_EQ(file.status, ParseStatus::kOk);
    EXPECT_THAT(file.brushes.at(0).texture_ids, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    ASSERT_THAT(file.nodes, SizeIs(1));
    const auto& vertices = file.vertex_lists.at(0).vertices;
    EXPECT_EQ(vertices.at(0).position, (Float3{0, 1, 0}));
    EXPECT_THAT(vertices.at(0).tex_coords, ElementsAre(Float2{1, 2}, Float2{5, 6}));
    EXPECT_EQ(vertices.at(1).position, (Float3{9, 9, 9}));
    ASSERT_THAT(file.nodes[0].mesh->surfaces, SizeIs(1));
    EXPECT_THAT(file.nodes[0].mesh->surfaces[0].section.triangles,
                ElementsAre(Triangle16{0, 1, 0}, Triangle16{1, 1, 0}));
}

TEST(B3DFile, GivesBonesToTheEnclosingAnimatedMeshAndKeysToTheirOwnBone) {
    const B3DFile file = Parse(
        Node("body", Mesh(1),
             Node("arm", PositionKey(9), Bone(), PositionKey(10), PositionKey(-1),
                  Node("sword", Mesh(1)), Node("pet", Mesh(1), Anim(2), Node("tail", Bone()))),
             Node("marker", PositionKey(1)), Node("leg", Bone()), Anim(9)));
    ASSERT_THAT(file.nodes, SizeIs(7));
    const B3DBone& arm = file.nodes[1].bone.value();
    const B3DBone& tail = file.nodes[4].bone.value();
    const B3DBone& leg = file.nodes[6].bone.value();
    EXPECT_THAT(arm.keys, ElementsAre(Field(&B3DKey::frame, 9)));
    EXPECT_THAT((std::array{arm.mesh_node, tail.mesh_node, leg.mesh_node}), ElementsAre(0, 3, 0));
    EXPECT_THAT((std::array{arm.number, tail.number, leg.number}), ElementsAre(1, 1, 2));
    EXPECT_THAT((std::array{arm.frames, tail.frames, leg.frames}), ElementsAre(9, 2, 9));
    EXPECT_THAT(tail.keys, IsEmpty());
    EXPECT_EQ(file.nodes[2].mesh->frames, std::nullopt);
    EXPECT_EQ(file.nodes[5].parent, 0u);
}

TEST(B3DFile, KeepsTheFourLargestWeightsOfAVertex) {
    Bytes bones;
    for (const float weight : {0.2f, 0.5f, 0.2f, 0.1f, 0.3f}) Append(bones, Node("", Bone(weight)));
    const B3DFile file = Parse(Node("", Mesh(1), Anim(1), bones));
    const B3DInfluences& influences = file.nodes[0].mesh->influences.at(0);
    EXPECT_THAT(influences.bones, ElementsAre(2, 5, 1, 3));
    EXPECT_THAT(influences.weights, ElementsAre(0.5f, 0.3f, 0.2f, 0.2f));
}

TEST(B3DFile, ReportsACutButToleratesAnOverstatedNode) {
    Bytes bytes = MakeB3DFile(SkinnedModel());
    for (bytes.pop_back(); bytes.size() > 100; bytes.pop_back()) {
        ASSERT_EQ(ParseB3DFile(bytes).status, ParseStatus::kCutShort) << bytes.size();
    }
    Bytes node = Node("root", Mesh(1));
    node[6] = 1;
    EXPECT_EQ(Parse(node).status, ParseStatus::kOk);
}

TEST(B3DFile, SplitsAMeshThatOneSurfaceCannotHold) {
    const B3DFile file = ParseB3DFile(MakeB3DFile(GridModel(260, 260)));
    const auto& surfaces = file.nodes.at(0).mesh->surfaces;
    ASSERT_THAT(surfaces, SizeIs(2));
    EXPECT_EQ(surfaces[0].section.triangles.size() + surfaces[1].section.triangles.size(),
              2u * 259 * 259);
    EXPECT_EQ(surfaces[1].brush_id, 0);
}

TEST(B3DFile, BoundsWhatASmallFileCanAskFor) {
    const auto with_bones = [](int frames, int bone_count) {
        Bytes bones;
        while (bone_count-- > 0) Append(bones, Node("", Bone()));
        return Parse(Node("", Mesh(1), Anim(frames), bones)).status;
    };
    EXPECT_EQ(with_bones(kMaxB3DFrames, 2), ParseStatus::kOk);
    EXPECT_EQ(with_bones(kMaxB3DFrames + 1, 0), ParseStatus::kRefused);
    EXPECT_EQ(with_bones(-1, 1), ParseStatus::kRefused);
    EXPECT_EQ(with_bones(kMaxB3DFrames, 100), ParseStatus::kRefused);

    Bytes nested;
    for (int i = 0; i < 2 * kMaxB3DNodeLevels; ++i) nested = Node("", nested);
    EXPECT_THAT(Parse(nested).nodes, SizeIs(kMaxB3DNodeLevels));

    Bytes wide_triangles;
    for (int i = 0; i < 1000; ++i) Append(wide_triangles, B3DChunk("TRIS", i, 0, 1, 59'999));
    const B3DFile file = Parse(Node("", Mesh(60'000, wide_triangles)));
    EXPECT_EQ(file.nodes[0].mesh->surfaces.front().section.vertices.size(), 60'000u);
    EXPECT_EQ(file.nodes[0].mesh->surfaces.back().section.vertices.size(), 3u);
}

}  // namespace
}  // namespace lumora::formats
