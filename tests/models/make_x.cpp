#include <cstddef>
#include <ostream>
#include <sstream>
#include <vector>

#include "tests/models/model_files.h"

namespace lumora::test {
namespace {

/// A count, then the entries with commas between them.
template <typename Entry, typename Write>
void WriteList(std::ostream& out, const std::vector<Entry>& entries, Write write) {
    out << entries.size() << ";\n";
    for (const Entry& entry : entries) {
        write(entry);
        out << (&entry == &entries.back() ? ";\n" : ",\n");
    }
}

template <typename Field>
void WriteVectors(std::ostream& out, const TestModel::Part& part, Field field) {
    WriteList(out, part.vertices, [&](const TestModel::Vertex& vertex) {
        for (const float value : vertex.*field) out << value << ';';
    });
}

void WriteFaces(std::ostream& out, const std::vector<Triangle>& faces) {
    WriteList(out, faces, [&](const Triangle& face) {
        out << "3;" << face[0] << ',' << face[1] << ',' << face[2] << ';';
    });
}

void WriteMesh(std::ostream& out, const TestModel& model, const TestModel::Part& part) {
    std::vector<Triangle> faces;
    std::vector<std::size_t> face_groups;
    for (std::size_t i = 0; i < part.groups.size(); ++i) {
        faces.insert(faces.end(), part.groups[i].triangles.begin(), part.groups[i].triangles.end());
        face_groups.resize(faces.size(), i);
    }
    out << "Mesh {\n";
    WriteVectors(out, part, &TestModel::Vertex::position);
    WriteFaces(out, faces);
    out << "MeshNormals {\n";
    WriteVectors(out, part, &TestModel::Vertex::normal);
    WriteFaces(out, faces);
    out << "}\nMeshTextureCoords {\n";
    WriteVectors(out, part, &TestModel::Vertex::tex_coords);
    out << "}\nMeshMaterialList {\n" << part.groups.size() << ";\n";
    WriteList(out, face_groups, [&](std::size_t group) { out << group; });
    for (const TestModel::FaceGroup& group : part.groups) {
        out << "{ " << (group.material ? model.materials[*group.material].name : "none") << " }\n";
    }
    out << "}\n}\n";
}

void WriteFrame(std::ostream& out, const TestModel& model, std::size_t index) {
    const TestModel::Part& part = model.parts[index];
    const auto [x, y, z] = part.position;
    out << "Frame " << part.name << " {\nFrameTransformMatrix {\n1,0,0,0, 0,1,0,0, 0,0,1,0, " << x
        << ',' << y << ',' << z << ",1;;\n}\n";
    if (!part.vertices.empty()) WriteMesh(out, model, part);
    for (std::size_t child = index + 1; child < model.parts.size(); ++child) {
        if (model.parts[child].parent == index) WriteFrame(out, model, child);
    }
    out << "}\n";
}

}  // namespace

Bytes MakeXFile(const TestModel& model) {
    std::ostringstream out;
    out << "xof 0303txt 0032\n";
    for (const auto& [name, color, texture] : model.materials) {
        out << "Material " << name << " {\n"
            << color[0] << ';' << color[1] << ';' << color[2] << ";1;;\n0;\n0;0;0;;\n0;0;0;;\n";
        if (!texture.empty()) out << "TextureFilename { \"" << texture << "\"; }\n";
        out << "}\n";
    }
    WriteFrame(out, model, 0);
    return BytesOf(out.str());
}

}  // namespace lumora::test
