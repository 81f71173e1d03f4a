#include "engine/loaders/wrapped/meshes/b3d_log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/commands/debug/debug_text.h"
#include "engine/commands/wrappers/material/texture.h"
#include "engine/commands/wrappers/mesh/mesh.h"
#include "engine/commands/wrappers/mesh/surface.h"
#include "engine/commands/wrappers/world/global3d.h"
#include "platform/io/debug_log.h"

namespace lumora {
namespace {

using formats::B3DFile;
using formats::B3DNode;
using formats::B3DTag;

void Log(const std::string& line) { platform::DebugLog(line); }

/// The whole part of `value`, in decimal digits; any float has one.
std::string WholeNumber(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(std::trunc(value)) + 0.0);
    return text;
}

/// The chunks and records in the order they were read, each with its nesting.
class B3DLog {
public:
    B3DLog(const B3DFile& file, std::span<const std::shared_ptr<TTexture>> textures,
           std::span<const std::string> texture_paths)
        : file_(file), textures_(textures), texture_paths_(texture_paths) {}

    void Write(const TMesh* root) const {
        for (std::size_t i = 0; i < file_.outline.size(); ++i) {
            const B3DTag previous = i > 0 ? file_.outline[i - 1].tag : B3DTag::kOther;
            Chunk(file_.outline[i], previous);
        }
        if (root) Meshes(*root);
    }

private:
    /// The texture loaded for record `id`, or null.
    const TTexture* Loaded(int id) const {
        const bool listed = id >= 0 && static_cast<std::size_t>(id) < textures_.size();
        return listed ? textures_[id].get() : nullptr;
    }

    void Chunk(const formats::B3DOutlineEntry& entry, B3DTag previous) const {
        std::string indent;
        for (int level = 0; level <= entry.level; ++level) indent += "- ";
        const std::string head = " " + indent + std::string(formats::B3DTagName(entry.tag));
        const auto n = static_cast<std::size_t>(entry.value);
        switch (entry.tag) {
            case B3DTag::kTexs: {
                const formats::B3DTexture& read = file_.textures[n];
                Log(head + " file=" + read.file + " flags=" + std::to_string(read.flags) +
                    " blend=" + std::to_string(read.blend) + " tex_no=" + std::to_string(n));
                if (const TTexture* texture = Loaded(static_cast<int>(n))) {
                    Log(head + " tex_name=" + texture_paths_[n] +
                        " flags=" + std::to_string(*texture->flags));
                }
                break;
            }
            case B3DTag::kBrus: {
                const formats::B3DBrush& read = file_.brushes[n];
                Log(head + " name=" + read.name + " blend=" + std::to_string(read.blend) +
                    " fx=" + std::to_string(read.fx) +
                    " b_no_texs=" + std::to_string(read.texture_ids.size()));
                for (std::size_t layer = 0; layer < read.texture_ids.size(); ++layer) {
                    const int id = read.texture_ids[layer];
                    const TTexture* const texture = Loaded(id);
                    if (!texture) continue;
                    Log(head + " brush_no=" + std::to_string(n) +
                        " b_tex_id=" + std::to_string(id) + " ix=" + std::to_string(layer) +
                        " flags=" + std::to_string(*texture->flags));
                }
                break;
            }
            case B3DTag::kNode: {
                const B3DNode& node = file_.nodes[n];
                Log(head + " name=" + node.name +
                    (node.parent ? " (parent=" + file_.nodes[*node.parent].name + ")" : ""));
                break;
            }
            case B3DTag::kMesh: Log(head + " brush_id=" + std::to_string(entry.value)); break;
            case B3DTag::kVrts: {
                const formats::B3DVertexList& list = file_.vertex_lists[n];
                Log(head + " flags=" + std::to_string(list.flags) + " tc_sets=" +
                    std::to_string(list.set_count) + " tc_size=" + std::to_string(list.set_size));
                if (list.vertices.empty()) break;
                const int sets = std::min(list.set_count, 2);
                for (int set = 0; set < sets; ++set) {
                    const formats::Float2 uv = list.vertices.front().tex_coords[set];
                    Log(" VRTS[0]: u=" + DebugNumber(uv[0]) + " v=" + DebugNumber(uv[1]) +
                        " cset=" + std::to_string(set) +
                        " nsets=" + std::to_string(list.set_count));
                }
                break;
            }
            case B3DTag::kTris:
                Log(" " + indent + std::string(formats::B3DTagName(previous)) +
                    " tr_brush_id=" + std::to_string(entry.value));
                break;
            case B3DTag::kAnim: {
                const formats::B3DAnimation& animation = file_.animations[n];
                Log(head + " flags=" + std::to_string(animation.flags) +
                    " frames=" + std::to_string(animation.frames) +
                    " fps=" + WholeNumber(animation.frames_per_second));
                break;
            }
            case B3DTag::kBone:
            case B3DTag::kKeys:
            case B3DTag::kOther: break;
        }
    }

    static void Meshes(const TEntity& entity) {
        if (const auto* mesh = dynamic_cast<const TMesh*>(&entity)) {
            Log(" MESH name=" + entity.name.str());
            for (int s = 1; s <= mesh->CountSurfaces(); ++s) {
                const auto surface = mesh->GetSurface(s);
                Log(" TRIS no_verts=" + std::to_string(surface->CountVertices()) +
                    " no_tris=" + std::to_string(surface->CountTriangles()));
            }
        }
        for (int c = 1; c <= entity.CountChildren(); ++c) Meshes(*entity.GetChild(c));
    }

    const B3DFile& file_;
    std::span<const std::shared_ptr<TTexture>> textures_;
    std::span<const std::string> texture_paths_;
};

}  // namespace

void LogB3DReading(const B3DFile& file, std::span<const std::shared_ptr<TTexture>> textures,
                   std::span<const std::string> texture_paths, const TMesh* root) {
    if (TGlobal3D::Log_B3D) B3DLog(file, textures, texture_paths).Write(root);
}

}  // namespace lumora
