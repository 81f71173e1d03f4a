#include "engine/loaders/formats/obj/obj_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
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

/// Reads the lines of a file as they come, in pieces that each end with a line or the file.
class ObjParser {
public:
    explicit ObjParser(std::size_t file_size) {
        file_.corners.reserve(file_size / kBytesPerCorner);
    }

    void Parse(ByteSpan lines) {
        if (lines.empty()) return;
        // A byte order mark counts only at the start of the file.
        TextTokenizer text =
            std::exchange(started_, true) ? TextTokenizer(AsText(lines)) : TextTokenizer(lines);
        while (!text.AtEnd()) ParseLine(text.ReadLine());
    }

    ObjFile Finish() && { return std::move(file_); }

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
    bool started_ = false;
};

/// The bytes up to and with the last line end of `bytes`; none when it has no line end.
std::size_t WholeLines(ByteSpan bytes) {
    const auto last = std::find(bytes.rbegin(), bytes.rend(), '\n');
    return static_cast<std::size_t>(bytes.rend() - last);
}

}  // namespace

ObjFile ParseObjFile(ByteSpan bytes) {
    ObjParser parser(bytes.size());
    parser.Parse(bytes);
    return std::move(parser).Finish();
}

ObjFile ReadObjFile(const ReadSome& read, std::size_t file_size, std::size_t piece_size) {
    ObjParser parser(file_size);
    std::vector<std::uint8_t> buffer(std::max<std::size_t>(piece_size, 1));
    std::size_t held = 0;  ///< The start of a line at the front of the buffer, read before.
    while (true) {
        if (held == buffer.size()) buffer.resize(2 * buffer.size());
        const std::size_t received = read(buffer.data() + held, buffer.size() - held);
        const ByteSpan filled(buffer.data(), held + received);
        if (received == 0) {
            parser.Parse(filled);
            return std::move(parser).Finish();
        }
        const std::size_t whole = WholeLines(filled);
        parser.Parse(filled.first(whole));
        held = filled.size() - whole;
        std::memmove(buffer.data(), buffer.data() + whole, held);
    }
}

}  // namespace lumora::formats
