#include "engine/loaders/formats/3ds/3ds_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>

#include "tests/models/model_files.h"

namespace lumora::formats {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::SizeIs;

File3DS ParseEditor(const auto&... chunks) {
    return Parse3DSFile(Chunk3DS(CHUNK_MAIN, Chunk3DS(CHUNK_3DEDITOR, chunks...)));
}

TEST(File3DS, HoldsObjectsMaterialsAndAnOutline) {
    const File3DS file = Parse3DSFile(Make3DSFile(AsymmetricModel()));
    EXPECT_EQ(file.status, ParseStatus::kOk);
    EXPECT_THAT(file.materials.at(0).diffuse, ElementsAre(Color3DS{255, 0, 0}));
    EXPECT_EQ(file.materials.at(1).maps.at(0).file, "skin.png");
    ASSERT_THAT(file.meshes,
                ElementsAre(Field(&Mesh3DS::name, "body"), Field(&Mesh3DS::name, "tower")));
    const Mesh3DS& body = file.meshes[0];
    EXPECT_EQ(body.vertices.at(22), (Float3{3, 1, 2}));
    EXPECT_EQ(body.tex_coords.at(22), (Float2{1, 1}));
    EXPECT_EQ(body.groups.at(1).first_material, 1u);
    EXPECT_EQ(FacesOf(body, body.groups[1]), AsymmetricModel().parts[0].groups[1].triangles);
    EXPECT_EQ(file.meshes[1].matrix.value()[3], (Float3{2, 1, 0}));

    const Outline3DS& tower = file.outline.children.at(1).children.at(3).children.at(0);
    EXPECT_EQ(tower.text, "tower");
    EXPECT_EQ(tower.index, 1u);
    EXPECT_THAT(
        tower.children,
        ElementsAre(Field(&Outline3DS::number, 24), Field(&Outline3DS::number, 24),
                    Field(&Outline3DS::id, CHUNK_TRANSMATRIX), Field(&Outline3DS::number, 12)));
}

TEST(File3DS, RefusesAWrongLengthAndReportsACut) {
    Bytes bytes = Make3DSFile(AsymmetricModel());
    bytes.pop_back();
    EXPECT_EQ(Parse3DSFile(bytes).status, ParseStatus::kWrongFormat);
    const File3DS cut = Parse3DSFile(With3DSLengthMended(bytes));
    EXPECT_EQ(cut.status, ParseStatus::kCutShort);
    EXPECT_THAT(UnpaintedFacesOf(cut.meshes.at(1)), SizeIs(1));
}

TEST(File3DS, MakesListsAgreeWhateverTheirOrder) {
    const Bytes material = Chunk3DS(CHUNK_MATBLOCK, Chunk3DS(CHUNK_MATNAME, "twin"));
    const Bytes faces = Chunk3DS(CHUNK_FACELIST, Shorts(3, 0, 1, 9, 0, 0, 1, 2, 0, 2, 1, 0, 0),
                                 Chunk3DS(CHUNK_SMOOTHLIST, 1, 1, 1),
                                 Chunk3DS(CHUNK_FACEMATLIST, "unknown", Shorts(1, 1)));
    const File3DS file =
        ParseEditor(material, material,
                    Chunk3DS(CHUNK_OBJECTBLOCK, "thing",
                             Chunk3DS(CHUNK_TRIMESH, faces,
                                      Chunk3DS(CHUNK_FACEMATLIST, "twin", Shorts(3, 0, 2, 7)),
                                      Chunk3DS(CHUNK_MAPLIST, U16(1), Float2{0.25f, 0.75f}),
                                      Chunk3DS(CHUNK_VERTEXLIST, U16(3), Bytes(3 * sizeof(Float3))),
                                      Pack(U16(CHUNK_VERTEXLIST), 0))));
    const Mesh3DS& mesh = file.meshes.at(0);
    EXPECT_THAT(mesh.tex_coords, ElementsAre(Float2{0.25f, 0.75f}, Float2{}, Float2{}));
    EXPECT_THAT(mesh.groups.at(1), FieldsAre("twin", 0u, 1u, ElementsAre(1)));
    EXPECT_THAT(FacesOf(mesh, mesh.groups[1]), ElementsAre(Triangle{2, 1, 0}));
    EXPECT_THAT(UnpaintedFacesOf(mesh), ElementsAre(Triangle{0, 1, 2}));
}

TEST(File3DS, ReadsColorsShininessAndMapParameters) {
    const File3DS file = ParseEditor(Chunk3DS(
        CHUNK_MATBLOCK, Chunk3DS(CHUNK_AMBIENT, Chunk3DS(CHUNK_RGB3B, Bytes{9, 9, 9})),
        Chunk3DS(CHUNK_DIFFUSE, Chunk3DS(CHUNK_RGB3F, Float3{-1, 0.5f, 1e30f}),
                 Chunk3DS(CHUNK_RGBGAMMA3B, Bytes{1, 2, 3})),
        Chunk3DS(CHUNK_SHININESS, Chunk3DS(CHUNK_PERCENTI, U16(50))),
        Chunk3DS(CHUNK_TEXTUREMAP2, Chunk3DS(CHUNK_MAPUSCALE, 2.0f),
                 Chunk3DS(CHUNK_MAPFILENAME, "A.PNG"), Chunk3DS(CHUNK_MAPROTATION, 45.0f))));
    const Material3DS& material = file.materials.at(0);
    EXPECT_THAT(material.diffuse, ElementsAre(Color3DS{0, 127, 255}, Color3DS{1, 2, 3}));
    EXPECT_FLOAT_EQ(material.shininess.value(), 0.5f);
    EXPECT_THAT(material.maps.at(0),
                FieldsAre(1, "A.PNG",
                          ElementsAre(FieldsAre(CHUNK_MAPUSCALE, 2, false),
                                      FieldsAre(CHUNK_MAPROTATION, 45, true))));
}

TEST(File3DS, SkipsTheSplineValuesOfKeys) {
    const Bytes track =
        Chunk3DS(CHUNK_POSTRACK, Bytes(10), Shorts(3, 0), -1, U16(0), Float3{}, 2, U16(0b10'0101),
                 9.0f, 9.0f, Float3{1, 2, 3}, 4, U16(0), Float3{4, 5, 6});
    const Bytes node =
        Chunk3DS(CHUNK_MESHINFO, Chunk3DS(CHUNK_HIERINFO, "$$$DUMMY", Shorts(0, 0, 7)), track,
                 Chunk3DS(CHUNK_INSTNAME, "hand"));
    const File3DS file = Parse3DSFile(Chunk3DS(CHUNK_MAIN, Chunk3DS(CHUNK_KEYFRAMER, node)));
    EXPECT_THAT(file.nodes.at(0),
                FieldsAre("$$$DUMMY", "hand",
                          ElementsAre(FieldsAre(2, Float3{1, 2, 3}), FieldsAre(4, Float3{4, 5, 6})),
                          SizeIs(0)));
}

TEST(File3DS, LosesNoFaceOfLargeModels) {
    for (const std::size_t side : {182, 190}) {
        const int vertices = static_cast<int>(side);
        const File3DS file = Parse3DSFile(Make3DSFile(GridModel(vertices, vertices)));
        std::size_t faces = 0;
        for (const Mesh3DS& mesh : file.meshes) faces += mesh.groups.at(0).faces.size();
        EXPECT_EQ(faces, 2 * (side - 1) * (side - 1));
    }
}

}  // namespace
}  // namespace lumora::formats
