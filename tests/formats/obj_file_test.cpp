#include "engine/loaders/formats/obj/obj_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/loaders/formats/obj/corner_merger.h"
#include "engine/loaders/formats/obj/mtl_file.h"
#include "tests/models/model_files.h"

namespace lumora::formats {
namespace {

using namespace test;
using testing::_;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Kind = ObjStatement::Kind;
using Corners = std::vector<TFaceData>;

ObjFile Parse(std::string_view text) { return ParseObjFile(BytesOf(text)); }

TEST(ObjFile, ReadsUntidyValueLines) {
    const ObjFile file = Parse(
        "\xEF\xBB\xBFV 1 2 3\r\n\t v\t\t4   5e0 # 6 7 8 9\r\n\nv 0 0 0 0.5 -1 0.25\nv 1 2 3 9\n"
        "v nan 1e40 7x\nvp 1 1\nvt 0.25\nVT 1 2 3 4\nvn 0 1");
    EXPECT_THAT(file.vertices,
                ElementsAre(_, FieldsAre(1, 2, 3, 255, 255, 255), FieldsAre(4, 5, 0, 255, 255, 255),
                            FieldsAre(0, 0, 0, 127.5f, 255, 63.75f),
                            FieldsAre(1, 2, 3, 255, 255, 255), FieldsAre(0, 0, 7, 255, 255, 255)));
    EXPECT_THAT(file.tex_coords, ElementsAre(_, FieldsAre(0.25f, 0, 0), FieldsAre(1, 2, 4)));
    EXPECT_THAT(file.normals, ElementsAre(_, FieldsAre(0, 1, 0)));
}

TEST(ObjFile, ResolvesAndChecksCorners) {
    const std::pair<std::string, Corners> cases[] = {
        {"1/1/1 2//1 3/2", {{1, 1, 1}, {2, 0, 1}, {3, 2, 0}}},
        {"1 2 3 4 # 1", {{1}, {2}, {3}, {1}, {3}, {4}}},
        {"-1/-1/-1 -4/-2 2/1/1/1", {{4, 2, 1}, {1, 1, 0}, {2, 1, 1}}},
        {"1/3/2 2/-3/0 3/", {{1}, {2}, {3}}},
        {"1 2", {}},
        {"1 2 3 5", {}},
        {"0 1 2", {}},
        {"1 2 -5", {}},
        {"1 2 4294967297", {}},
    };
    for (const auto& [face, corners] : cases) {
        EXPECT_EQ(Parse("v\nv\nv\nv\nvt\nvt\nvn\nf " + face + "\nv").corners, corners) << face;
    }
}

TEST(ObjFile, ListsStatementsInOrder) {
    const ObjFile file = Parse(
        "f\n# note\nmtllib\t my lib.mtl \r\nusemtl a b\nv\nv\ng x\ns 1\nf 1 2 1\nf 2 1 2\no top\n"
        "v\nusemtl c\nv\nf 1 2 3");
    EXPECT_THAT(file.statements,
                ElementsAre(FieldsAre(Kind::kComment, "# note", 0, _, 0),
                            FieldsAre(Kind::kMaterialLibrary, "my lib.mtl", 0, _, 0),
                            FieldsAre(Kind::kVertexBlock, "", 0, _, 0),
                            FieldsAre(Kind::kUseMaterial, "a b", 0, _, 0),
                            FieldsAre(Kind::kFaces, "", 2, 0, 6),
                            FieldsAre(Kind::kObjectName, "top", 2, _, 0),
                            FieldsAre(Kind::kVertexBlock, "", 2, _, 0),
                            FieldsAre(Kind::kUseMaterial, "c", 3, _, 0),
                            FieldsAre(Kind::kFaces, "", 4, 6, 3)));
    EXPECT_EQ(file.face_count, 3u);
}

/// Every value of a parsed file, exactly, in one text.
std::string Dump(const ObjFile& file) {
    std::string dump;
    const auto add = [&](auto... values) {
        ((dump += std::to_string(values) + ' '), ...);
        dump += '\n';
    };
    for (const auto& v : file.vertices) add(v.x, v.y, v.z, v.r, v.g, v.b);
    for (const auto& t : file.tex_coords) add(t.u, t.v, t.w);
    for (const auto& n : file.normals) add(n.nx, n.ny, n.nz);
    for (const auto& c : file.corners) add(c.vi, c.ti, c.ni);
    for (const auto& s : file.statements) {
        dump += s.text;
        add(static_cast<int>(s.kind), s.vertex_count, s.first_corner, s.corner_count);
    }
    add(file.face_count);
    return dump;
}

TEST(ObjFile, ReadPieceByPieceGivesWhatTheWholeTextGives) {
    const Bytes grid_file = MakeObjFile(GridModel(12, 9));
    const std::string grid(grid_file.begin(), grid_file.end());
    const std::string untidy =
        "\xEF\xBB\xBFv 1 2 3\r\n\t v\t\t4   5e0 # 6 7 8 9\r\n\nvt 0.25\nvn 0 1\n"
        "\xEF\xBB\xBFv 7 7 7\n# " +
        std::string(300, 'x') + "\nusemtl a b\nf 1 2 3\nf -1 -2 -3/1/1\no top\nv 1 2 3";
    for (const std::string& text : {grid, untidy, std::string(), std::string("v 1 2 3\n")}) {
        const std::string whole = Dump(Parse(text));
        for (const std::size_t piece : {1, 2, 7, 64, 4096}) {
            std::size_t next = 0;
            const ReadSome read = [&](std::uint8_t* buffer, std::size_t count) {
                // Never more than 5 bytes at a time, as a slow stream might give them.
                const std::size_t given = std::min({count, text.size() - next, std::size_t{5}});
                std::copy_n(text.data() + next, given, buffer);
                next += given;
                return given;
            };
            EXPECT_EQ(Dump(ReadObjFile(read, text.size(), piece)), whole)
                << "pieces of " << piece << " of " << text.substr(0, 40);
        }
    }
}

TEST(CornerMerger, SharesEqualCornersWithinAGroup) {
    CornerMerger merger(Parse("v\nv\nv"));
    const Corners triangle = {{1, 1, 1}, {2, 1, 1}, {3, 1, 1}};
    const std::size_t first = merger.AddGroup();
    const std::size_t second = merger.AddGroup();
    merger.AddTriangles(first, triangle);
    merger.AddTriangles(second, Corners{{3, 1, 1}, {2, 1, 1}, {3, 1, 1}});
    merger.Resume(first, 3);
    merger.AddTriangles(first, Corners{{1}, {2, 2, 1}, {3, 1, 0}});
    merger.Resume(first, 4);
    merger.AddTriangles(first, triangle);
    EXPECT_THAT(merger.sections(first).at(0).triangles,
                ElementsAre(Triangle16{0, 1, 2}, Triangle16{0, 3, 2}, Triangle16{4, 5, 6}));
    EXPECT_THAT(merger.sections(second).at(0).triangles, ElementsAre(Triangle16{0, 1, 0}));
}

TEST(CornerMerger, GoesOnInAFurtherSectionWhenOneIsFull) {
    const ObjFile file = ParseObjFile(MakeObjFile(GridModel(260, 260)));
    CornerMerger merger(file);
    merger.AddTriangles(merger.AddGroup(), file.corners);
    ASSERT_THAT(merger.sections(0), SizeIs(2));
    Corners rejoined;
    for (const auto& [vertices, triangles] : merger.sections(0)) {
        EXPECT_LE(vertices.size(), kMaxSurfaceVertices);
        for (const Triangle16& corners : triangles) {
            for (const std::size_t corner : corners) rejoined.push_back(vertices.at(corner));
        }
    }
    EXPECT_EQ(rejoined.size(), 6u * 259 * 259);
    EXPECT_TRUE(rejoined == file.corners);
}

TEST(MtlFile, ReadsColorsAndTextureNames) {
    const auto materials = ParseMtlFile(
        BytesOf("Kd 1 1 1\nNEWMTL  dark red \r\n\tKD\t0.5 0 1\n  map_Kd C:\\art\\my skin.png\r\n"
                "map_Ks shine.png\nmap_kd maps/b.png\nnewmtl empty"));
    const auto texture = [](const char* name) { return Field(&MtlSetting::texture, name); };
    EXPECT_THAT(materials,
                ElementsAre(FieldsAre("dark red",
                                      ElementsAre(Field(&MtlSetting::color, Float3{127.5f, 0, 255}),
                                                  texture("my skin.png"), texture("b.png"))),
                            FieldsAre("empty", IsEmpty())));
}

TEST(MtlFile, LetsDissolveHoldOverTransparency) {
    const std::pair<std::string, float> cases[] = {{"d 0.5\nTr 0.2", 0.5f},
                                                   {"Tr 0.2\nd 0.5", 0.5f},
                                                   {"Tr 0.2", 0.2f},
                                                   {"Tr 0", 1},
                                                   {"d 0", 0}};
    for (const auto& [lines, expected] : cases) {
        const auto materials = ParseMtlFile(BytesOf("newmtl a\nd 1\nnewmtl b\n" + lines));
        const std::vector<MtlSetting>& settings = materials.at(1).settings;
        EXPECT_EQ(settings.empty() ? 1 : settings.back().alpha, expected) << lines;
    }
}

}  // namespace
}  // namespace lumora::formats
