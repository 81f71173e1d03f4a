#include <cstddef>
#include <ostream>
#include <span>
#include <sstream>
#include <string_view>

#include "tests/models/model_files.h"

namespace lumora::test {
namespace {

void WriteLine(std::ostream& out, std::string_view keyword, std::span<const float> values) {
    out << keyword << std::fixed;
    for (const float value : values) out << ' ' << value;
    out << '\n';
}

void WriteFace(std::ostream& out, const Triangle& corners, std::size_t first_number) {
    out << 'f';
    for (const std::size_t corner : corners) {
        const std::size_t number = first_number + corner;
        out << ' ' << number << '/' << number << '/' << number;
    }
    out << '\n';
}

}  // namespace

Bytes MakeObjFile(const TestModel& model, std::string_view library) {
    std::ostringstream out;
    if (!model.materials.empty()) out << "mtllib " << library << '\n';
    std::size_t first_number = 1;
    for (const TestModel::Part& part : model.parts) {
        out << "g " << part.name << '\n';
        for (const auto& [position, normal, coords] : part.vertices) {
            WriteLine(out, "v", model.ToModelSpace(part, position));
            WriteLine(out, "vt", Float2{coords[0], 1 - coords[1]});
            WriteLine(out, "vn", normal);
        }
        for (const auto& [material, triangles] : part.groups) {
            if (material) out << "usemtl " << model.materials[*material].name << '\n';
            for (const Triangle& corners : triangles) WriteFace(out, corners, first_number);
        }
        first_number += part.vertices.size();
    }
    return BytesOf(out.str());
}

Bytes MakeMtlFile(const TestModel& model) {
    std::ostringstream out;
    for (const auto& [name, color, texture] : model.materials) {
        out << "newmtl " << name << '\n';
        WriteLine(out, "Kd", color);
        out << "d 1\nTr 0\n";
        if (!texture.empty()) out << "map_Kd " << texture << '\n';
    }
    return BytesOf(out.str());
}

}  // namespace lumora::test
