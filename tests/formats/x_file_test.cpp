#include "engine/loaders/formats/directx/x_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/loaders/formats/directx/x_templates.h"
#include "tests/models/model_files.h"

namespace lumora::formats {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::FloatNear;
using testing::Pointwise;
using testing::SizeIs;

XFile Parse(const std::string& text) { return ParseXFile(BytesOf("xof 0302txt 0064" + text)); }

TEST(XFile, HoldsMeshesInModelSpaceSplitByMaterial) {
    const XFile file = ParseXFile(MakeXFile(AsymmetricModel()));
    EXPECT_THAT(file.materials, ElementsAre(FieldsAre("paint", Float4{1, 0, 0, 1}, ""),
                                            FieldsAre("skin", Float4{1, 1, 1, 1}, "skin.png")));
    ASSERT_THAT(file.meshes, SizeIs(2));
    EXPECT_THAT(file.meshes[0].surfaces,
                ElementsAre(FieldsAre(0u, FieldsAre(SizeIs(24), SizeIs(8))),
                            FieldsAre(1u, FieldsAre(SizeIs(12), SizeIs(4)))));
    EXPECT_THAT(file.meshes[1].vertices.at(22),
                FieldsAre(Float3{3, 4, 1}, Float3{0, 0, 1}, Float2{1, 0}));
}

TEST(XFile, AcceptsOnlyTextOfBoundedDepth) {
    for (const char* header : {"", "xof 0302bin 0032", "xof 0304txt 0032", "xof 0303tzip0032"}) {
        EXPECT_EQ(ParseXFile(BytesOf(header)).status, ParseStatus::kWrongFormat) << header;
    }
    EXPECT_EQ(Parse(std::string(kMaxXNesting, '{')).status, ParseStatus::kOk);
    EXPECT_EQ(Parse(std::string(kMaxXNesting + 1, '{')).status, ParseStatus::kRefused);
}

TEST(XFile, ReadsUntidyText) {
    const XFile file = Parse(
        "\r\n# Mesh {\r\ntemplate Mesh { <3D82AB44-62DA> DWORD n; array Vector v[n]; [...] }\r\n"
        "MESH\t2nd{<12-34>3; // 9; }\r\n1.0e-01;2;3;,nan;-1E1;0;,0 0 0;;2;3;0;1;2;3;0;1;3;"
        "MeshMaterialList{1;1;0;material{1;0;0;0.5;;Note{\"x\"}textureFileName{\"a}#//b.png\";}}}}}"
        "Mesh{999999999999;1;2;3;");
    EXPECT_THAT(file.materials, ElementsAre(FieldsAre("", Float4{1, 0, 0, 0.5f}, "a}#//b.png")));
    ASSERT_THAT(file.meshes, SizeIs(2));
    EXPECT_EQ(file.meshes[0].vertices.at(0).position, (Float3{0.1f, 2, 3}));
    EXPECT_EQ(file.meshes[0].vertices.at(1).position, (Float3{0, -10, 0}));
    EXPECT_FALSE(file.meshes[0].has_normals);
    EXPECT_THAT(file.meshes[0].surfaces.at(0).section.vertices, ElementsAre(0, 1, 2));
    EXPECT_THAT(file.meshes[1].vertices, SizeIs(1));
}

TEST(XFile, AppliesFramesInnermostFirstAndLeavesOutTheWorld) {
    const XFile file = Parse(R"(
        Frame World {
            FrameTransformMatrix { 9,0,0,0, 0,9,0,0, 0,0,9,0, 9,9,9,1;; }
            Mesh { 1; 7;7;7;; }
            Frame Outer {
                Frame Inner {
                    FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, 10,0,0,1;; }
                    Mesh { 1; 1;2;3;; 0; MeshNormals { 1; 1;1;0;; } }
                }
                FrameTransformMatrix { 0,-3,0,0, -4,0,0,0, 0,0,1,0, 0,0,5,1;; }
            }
        }
        Mesh { 1; 1;2;3;; })");
    ASSERT_THAT(file.meshes, SizeIs(2));
    EXPECT_EQ(file.meshes[0].vertices.at(0).position, (Float3{-8, -33, 8}));
    EXPECT_THAT(file.meshes[0].vertices[0].normal,
                Pointwise(FloatNear(1e-6f), Float3{-0.6f, -0.8f, 0}));
    EXPECT_EQ(file.meshes[1].vertices.at(0).position, (Float3{1, 2, 3}));
}

TEST(XFile, GivesEveryTriangleOfAFaceItsMaterial) {
    const XFile file = Parse(R"(
        Mesh {
            5; 0;0;0;, 0;0;0;, 0;0;0;, 0;0;0;, 0;0;0;;
            4; 4;0,1,2,3;, 3;4,3,2;, 5;0,1,2,3,4;, 3;1,1,1;;
            MeshMaterialList { 2; 3; 1,7,0; {Late} Material { 0;1;0;1;; } }
        }
        Material Late { 0;0;1;1;; })");
    const auto vertices = [](const std::vector<std::uint32_t>& numbers) {
        return Field(&SurfaceSection::vertices, numbers);
    };
    EXPECT_THAT(
        file.meshes.at(0).surfaces,
        ElementsAre(FieldsAre(std::nullopt, FieldsAre(SizeIs(5), ElementsAre(Triangle16{4, 3, 2}))),
                    FieldsAre(1u, vertices({0, 1, 2, 0, 2, 3, 0, 3, 4, 1, 1, 1})),
                    FieldsAre(0u, vertices({0, 1, 2, 2, 3, 0}))));
}

TEST(XFile, CopiesAVertexThatIsUsedWithDifferentNormals) {
    const XFile file = Parse(R"(Mesh {
        3; 1;0;0;, 2;0;0;, 3;0;0;;  2; 3;0,1,2;, 3;2,1,0;;
        MeshNormals { 3; 0;0;1;, 0;1;0;, 0;0;1;;  2; 3;0,0,0;, 3;1,2,0;; }
        MeshTextureCoords { 3; 0;0;, 0;0;, 0.25;0.75;; } })");
    const XMesh& mesh = file.meshes.at(0);
    ASSERT_THAT(mesh.vertices, SizeIs(4));
    EXPECT_THAT(mesh.vertices[3],
                FieldsAre(Float3{3, 0, 0}, Float3{0, 1, 0}, Float2{0.25f, 0.75f}));
    EXPECT_THAT(mesh.surfaces.at(0).section.triangles,
                ElementsAre(Triangle16{0, 1, 2}, Triangle16{3, 1, 0}));
}

}  // namespace
}  // namespace lumora::formats
