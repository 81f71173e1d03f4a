#include "engine/loaders/formats/obj/obj_file.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/loaders/formats/obj/obj_line.h"
#include "engine/loaders/formats/text_tokenizer.h"

namespace lumora::formats {
namespace {

using Kind = ObjStatement::Kind;

/// Few files spend less text than this on a corner, so the corner list seldom has to move.
constexpr std::size_t kBytesPerCorner = 16;

void GetValues(ObjLine& line, TObjVertex& vertex) {
    constexpr int kFewestValuesWithColor = 5;
    vertex.x = line.ReadFloat();
    vertex.y = line.ReadFloat();
    vertex.z = line.ReadFloat();
    Float3 last = {vertex.x, vertex.y, vertex.z};
    std::size_t count = last.size();
    for (; const std::optional<float> value = line.NextFloat(); ++count) {
        last = {last[1], last[2], *value};
    }
    if (count < kFewestValuesWithColor) return;
    vertex.r = FiniteOrZero(std::abs(last[0]) * kFullIntensity);
    vertex.g = FiniteOrZero(std::abs(last[1]) * kFullIntensity);
    vertex.b = FiniteOrZero(std::abs(last[2]) * kFullIntensity);
}

void GetValues(ObjLine& line, TObjTexCoord& coords) {
    coords.u = line.ReadFloat();
    coords.v = line.ReadFloat();
    while (const std::optional<float> value = line.NextFloat()) coords.w = *value;
}

void GetValues(ObjLine& line, TObjNormal& normal) {
    normal = {line.ReadFloat(), line.ReadFloat(), line.ReadFloat()};
}

/// The entry that `number` names in a list of `size` entries, placeholder included; 0 for none.
std::uint32_t Resolve(int number, std::size_t size) {
    const auto limit = static_cast<std::int64_t>(size);
    const std::int64_t index = number < 0 ? limit + number : number;
    return index > 0 && index < limit ? static_cast<std::uint32_t>(index) : 0;
}

class ObjParser {
public:
    ObjFile Parse(ByteSpan bytes) && {
        file_.corners.reserve(bytes.size() / kBytesPerCorner);
        for (TextTokenizer text(bytes); !text.AtEnd();) ParseLine(text.ReadLine());
        return std::move(file_);
    }

private:
    void ParseLine(std::string_view text) {
        ObjLine line(text);
        if (line.Is("f")) {
            ParseFaces(line);
        } else if (line.Is("v")) {
            OpenVertexBlock();
            GetValues(line, file_.vertices.emplace_back());
        } else if (line.Is("vt")) {
            GetValues(line, file_.tex_coords.emplace_back());
        } else if (line.Is("vn")) {
            GetValues(line, file_.normals.emplace_back());
        } else if (line.Is("usemtl")) {
            if (VertexCount() == 0) OpenVertexBlock();
            Add(Kind::kUseMaterial, line.Name());
        } else if (line.Is("mtllib")) {
            Add(Kind::kMaterialLibrary, line.Name());
        } else if (line.Is("o")) {
            Add(Kind::kObjectName, line.Name());
        } else if (text.starts_with('#')) {
            Add(Kind::kComment, std::string(text));
        }
    }

    /// Reads "v", "v/t", "v//n" or "v/t/n".
    TFaceData ReadCorner(TextTokenizer& text) const {
        TFaceData corner;
        corner.vi = Resolve(text.ReadInt(), file_.vertices.size());
        if (text.Accept('/')) corner.ti = Resolve(text.ReadInt(), file_.tex_coords.size());
        if (text.Accept('/')) corner.ni = Resolve(text.ReadInt(), file_.normals.size());
        text.ReadWord();
        return corner;
    }

    void ParseFaces(ObjLine& line) {
        face_.clear();
        while (line.SeekValue()) {
            face_.push_back(ReadCorner(line.text()));
            if (face_.back().vi == 0) return;
        }
        if (VertexCount() == 0) return;

        if (file_.statements.back().kind != Kind::kFaces) Add(Kind::kFaces);
        for (std::size_t i = 2; i < face_.size(); ++i) {
            file_.corners.push_back(face_[0]);
            file_.corners.push_back(face_[i - 1]);
            file_.corners.push_back(face_[i]);
        }
        ObjStatement& run = file_.statements.back();
        run.corner_count = file_.corners.size() - run.first_corner;
        ++file_.face_count;
        vertex_block_open_ = false;
    }

    void OpenVertexBlock() {
        if (!std::exchange(vertex_block_open_, true)) Add(Kind::kVertexBlock);
    }

    void Add(Kind kind, std::string text = {}) {
        file_.statements.push_back({kind, std::move(text), VertexCount(), file_.corners.size()});
    }

    std::size_t VertexCount() const { return file_.vertices.size() - 1; }

    ObjFile file_;
    std::vector<TFaceData> face_;  ///< Kept from line to line for its storage.
    bool vertex_block_open_ = false;
};

}  // namespace

ObjFile ParseObjFile(ByteSpan bytes) { return ObjParser().Parse(bytes); }

}  // namespace lumora::formats
