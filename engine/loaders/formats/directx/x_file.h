#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/loaders/formats/byte_reader.h"
#include "engine/loaders/formats/model_data.h"
#include "engine/loaders/formats/surface_section.h"

namespace lumora::formats {

struct XMaterial {
    std::string name;
    Float4 color{1, 1, 1, 1};  ///< Red, green, blue and alpha, from 0 to 1.
    std::string texture;       ///< The file name as written; empty for none.
};

struct XVertex {
    Float3 position{};
    Float3 normal{};
    Float2 tex_coords{};
};

struct XSurface {
    std::optional<std::size_t> material;  ///< Indexes `XFile::materials`.
    SurfaceSection section;               ///< Its vertices index `XMesh::vertices`.
};

/// A Mesh block, with the matrices of its frames already applied to positions and normals. Where
/// their product mirrors, the corners of each triangle are in the opposite order to the file's.
struct XMesh {
    /// The file's vertices, then a copy for every further normal that one of them is used with.
    std::vector<XVertex> vertices;
    bool has_normals = false;
    /// First the faces without a material, on shared vertices (left out when a material list takes
    /// all faces); then those of each material of the list, with three vertices to a triangle.
    std::vector<XSurface> surfaces;
};

/// The static content of a DirectX text file.
struct XFile {
    /// `kWrongFormat` for any header but that of a text file of version 3.2 or 3.3; `kRefused` for
    /// blocks nested too deep. A file that ends early is `kOk` and holds what was there.
    ParseStatus status = ParseStatus::kOk;
    std::vector<XMaterial> materials;  ///< Global and inline ones, in the file's order.
    /// In the file's order. A frame named "world" adds neither its matrix nor its own meshes.
    std::vector<XMesh> meshes;
};

XFile ParseXFile(ByteSpan bytes);

}  // namespace lumora::formats
