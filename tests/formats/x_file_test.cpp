#include "engine/loaders/formats/directx/x_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

TEST(XFile, WindsEachTriangleTowardsItsNormalUnderMirroringFrames) {
    // The corners wind, by the right hand, towards the triangle's normal; a frame whose matrix
    // mirrors would turn that round unless the corners go last first.
    struct Case {
        const char* frames;
        bool reversed;
    };
    const Case cases[] = {
        {"", false},
        {"Frame{FrameTransformMatrix{-1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1;;}", true},
        {"Frame{FrameTransformMatrix{1,0,0,0,0,1,0,0,0,0,-2,0,5,0,3,1;;}", true},
        {"Frame{FrameTransformMatrix{0,-3,0,0,-4,0,0,0,0,0,1,0,0,0,0,1;;}", true},
        {"Frame{FrameTransformMatrix{-1,0,0,0,0,-1,0,0,0,0,-1,0,0,0,0,1;;}", true},
        {"Frame{FrameTransformMatrix{0,1,0,0,-1,0,0,0,0,0,1,0,0,0,0,1;;}", false},
        // Two mirrors, in nested frames, cancel.
        {"Frame{FrameTransformMatrix{-1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1;;}"
         "Frame{FrameTransformMatrix{1,0,0,0,0,-1,0,0,0,0,1,0,0,0,0,1;;}",
         false},
        // The world frame's matrix is left out.
        {"Frame World{FrameTransformMatrix{-1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1;;}Frame{", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        const std::string frames = c.frames;
        const auto closing = std::string(std::count(frames.begin(), frames.end(), '{') -
                                             std::count(frames.begin(), frames.end(), '}'),
                                         '}');
        const XFile file = Parse(frames +
                                 "Mesh{4;0;0;0;,1;0;0;,0;1;0;,1;1;0;;2;3;0,1,2;,4;1,3,2,0;;"
                                 "MeshNormals{1;0;0;1;;2;3;0,0,0;,4;0,0,0,0;;}}" +
                                 closing);
        ASSERT_THAT(file.meshes, SizeIs(1));
        const XMesh& mesh = file.meshes[0];
        const auto& triangles = mesh.surfaces.at(0).section.triangles;
        ASSERT_THAT(triangles, SizeIs(3));
        EXPECT_EQ(triangles[0], c.reversed ? (Triangle16{2, 1, 0}) : (Triangle16{0, 1, 2}));
        for (const Triangle16& corners : triangles) {
            std::array<Float3, 3> p;
            for (std::size_t i = 0; i < p.size(); ++i) p[i] = mesh.vertices.at(corners[i]).position;
            const Float3 u{p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
            const Float3 v{p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
            const Float3 winding{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                                 u[0] * v[1] - u[1] * v[0]};
            const Float3& normal = mesh.vertices.at(corners[0]).normal;
            EXPECT_GT(winding[0] * normal[0] + winding[1] * normal[1] + winding[2] * normal[2], 0);
        }
    }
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
