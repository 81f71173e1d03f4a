#include "engine/loaders/wrapped/meshes/b3d.h"

#include <algorithm>
#include <vector>

#include "engine/commands/wrappers/animation/animation_keys.h"
#include "engine/commands/wrappers/animation/bone.h"
#include "engine/commands/wrappers/material/brush.h"
#include "engine/commands/wrappers/material/texture.h"
#include "engine/commands/wrappers/math/mat_ptr.h"
#include "engine/commands/wrappers/math/quat_ptr.h"
#include "engine/commands/wrappers/mesh/mesh.h"
#include "engine/commands/wrappers/mesh/surface.h"
#include "engine/commands/wrappers/world/global3d.h"
#include "engine/loaders/formats/b3d/b3d_file.h"
#include "engine/loaders/wrapped/meshes/b3d_log.h"
#include "engine/loaders/wrapped/meshes/model_folder.h"
#include "engine/loaders/wrapped/meshes/model_stream.h"
#include "platform/io/debug_log.h"
#include "platform/io/path.h"
#include "platform/io/url.h"

namespace lumora {
namespace {

using formats::B3DFile;
using formats::B3DNode;
using formats::B3DTag;

constexpr int kMaxVersion = 99;
constexpr float kDegreesPerRadian = 57.29577951308232f;
constexpr int kFullIntensity = 255;
// Brush and texture bits that B3D files use.
constexpr int kAlphaTextureFlag = 2;
constexpr int kBrushFxVertexAlpha = 16;
constexpr int kBrushFxForceAlpha = 32;
constexpr int kBoneAnimation = 1;
// Member ids of the arrays that skinning reads.
constexpr int kBoneNumbers[] = {9, 10, 11, 12};
constexpr int kWeights[] = {13, 14, 15, 16};
constexpr int kBonesList = 4;

void Log(const std::string& line) {
    if (TGlobal3D::Log_B3D) platform::DebugLog(line);
}

template <class List>
bool Has(const List& list, int id) {
    return id >= 0 && static_cast<std::size_t>(id) < list.size() && list[id];
}

class B3DBuilder {
public:
    B3DBuilder(const B3DFile& file, std::string folder) : file_(file), folder_(std::move(folder)) {}

    std::shared_ptr<TMesh> Build(Handle<TEntity> parent) {
        for (const formats::B3DTexture& texture : file_.textures)
            textures_.push_back(Texture(texture));
        for (const formats::B3DBrush& brush : file_.brushes) brushes_.push_back(Brush(brush));
        for (std::size_t i = 0; i < file_.nodes.size(); ++i) entities_.push_back(Node(i, parent));
        bind_.resize(file_.nodes.size());
        for (std::size_t i = 0; i < file_.nodes.size(); ++i) {
            if (file_.nodes[i].bone) Bone(i);
        }
        for (const auto& brush : brushes_) brush->FreeBrush();
        auto root = std::dynamic_pointer_cast<TMesh>(entities_.front());
        LogB3DReading(file_, textures_, texture_paths_, root.get());
        if (!root) {
            // A bone's own FreeEntity lets go of the wrapper alone; the hierarchy must go too.
            entities_.front()->TEntity::FreeEntity();
            return nullptr;
        }
        root->MQ_Update();
        return root;
    }

private:
    /// Null for a record without a file, or whose file does not load: an empty texture would
    /// stay in the engine for good, held by the brushes that name it.
    std::shared_ptr<TTexture> Texture(const formats::B3DTexture& read) {
        texture_paths_.emplace_back();
        if (read.file.empty()) return nullptr;
        const std::string path = FindModelFile(folder_, platform::StripDir(read.file));
        texture_paths_.back() = path;
        auto texture =
            TTexture::LoadTexture(path, read.flags & ~formats::B3DTexture::kSecondCoordSet);
        if (!texture) return nullptr;
        *texture->blend = read.blend;
        *texture->coords = (read.flags & formats::B3DTexture::kSecondCoordSet) ? 1 : 0;
        *texture->u_pos = read.position[0];
        *texture->v_pos = read.position[1];
        *texture->u_scale = read.scale[0];
        *texture->v_scale = read.scale[1];
        *texture->angle = read.rotation * kDegreesPerRadian;
        return texture;
    }

    std::shared_ptr<TBrush> Brush(const formats::B3DBrush& read) {
        auto brush = TBrush::CreateBrush(kFullIntensity, kFullIntensity, kFullIntensity);
        brush->name = read.name;
        *brush->red = read.color[0];
        *brush->green = read.color[1];
        *brush->blue = read.color[2];
        *brush->alpha = read.color[3];
        *brush->shine = read.shininess;
        *brush->blend = read.blend;
        *brush->fx = read.fx;
        for (int layer = 0; layer < static_cast<int>(read.texture_ids.size()); ++layer) {
            const int id = read.texture_ids[layer];
            if (!Has(textures_, id)) continue;
            brush->BrushTexture(textures_[id], 0, layer);
            if ((*textures_[id]->flags & kAlphaTextureFlag) && (*brush->fx & kBrushFxVertexAlpha))
                brush->BrushFX(*brush->fx | kBrushFxForceAlpha);
        }
        return brush;
    }

    /// The node's entity, its place and, for a mesh, its surfaces.
    std::shared_ptr<TEntity> Node(std::size_t index, Handle<TEntity> caller_parent) {
        const B3DNode& node = file_.nodes[index];
        std::shared_ptr<TEntity> entity;
        std::shared_ptr<TMesh> mesh;
        if (node.bone) {
            entity = TBone::NewBone();
            entity->class_name = "Bone";
        } else {
            entity = mesh = TMesh::NewMesh();
            entity->class_name = "Mesh";
        }
        entity->name = node.name;
        *entity->px = node.position[0];
        *entity->py = node.position[1];
        *entity->pz = node.position[2];
        *entity->sx = node.scale[0];
        *entity->sy = node.scale[1];
        *entity->sz = node.scale[2];
        *entity->qw = node.rotation[0];
        *entity->qx = node.rotation[1];
        *entity->qy = node.rotation[2];
        *entity->qz = node.rotation[3];
        TQuatPtr::QuatToMat(-node.rotation[0], node.rotation[1], node.rotation[2],
                            -node.rotation[3], entity->rotmat);
        // Later top-level nodes join the root, so that freeing the model frees them too.
        if (node.parent) {
            entity->AddParent(entities_[*node.parent]);
        } else if (index > 0) {
            entity->AddParent(entities_.front());
        } else if (!node.bone) {
            entity->AddParent(caller_parent);
        }
        if (!node.bone) entity->EntityListAdd(TEntity::entity_list);
        if (mesh && node.mesh) Surfaces(*node.mesh, *mesh);
        return entity;
    }

    void Surfaces(const formats::B3DMesh& read, TMesh& mesh) {
        bool lacks_normals = false;
        for (const formats::B3DSurface& part : read.surfaces) {
            const formats::B3DVertexList& list = file_.vertex_lists[part.vertex_list];
            lacks_normals |= !(list.flags & formats::B3DVertexList::kHasNormals);
            const auto surface = mesh.CreateSurface(nullptr);
            for (const std::uint32_t number : part.section.vertices) {
                const formats::B3DVertex& v = list.vertices[number];
                const int i =
                    surface->AddVertex(v.position[0], v.position[1], v.position[2], 0, 0, 0);
                surface->VertexNormal(i, v.normal[0], v.normal[1], v.normal[2]);
                surface->VertexColor(i, v.color[0] * kFullIntensity, v.color[1] * kFullIntensity,
                                     v.color[2] * kFullIntensity, v.color[3]);
                for (int set = 0; set < 2; ++set) {
                    surface->VertexTexCoords(i, v.tex_coords[set][0], v.tex_coords[set][1], 0, set);
                }
            }
            for (const formats::Triangle16& t : part.section.triangles)
                surface->AddTriangle(t[0], t[1], t[2]);
            if (const auto range = formats::VertexRangeOf(part.section)) {
                *surface->vmin = range->first;
                *surface->vmax = range->last;
            }
            if (Has(brushes_, part.brush_id)) surface->PaintSurface(brushes_[part.brush_id]);
            if (read.frames) Pose(read, part, mesh, *surface);
        }
        if (Has(brushes_, read.brush_id)) mesh.PaintEntity(brushes_[read.brush_id]);
        if (lacks_normals) mesh.UpdateNormals();
        if (read.frames) {
            *mesh.anim = kBoneAnimation;
            *mesh.anim_seqs_first = 0;
            *mesh.anim_seqs_last = *read.frames;
            mesh.MeshArrayResize(kBonesList, read.bone_count);
        }
    }

    /// The animation surface of `surface`, with the weights of its vertices.
    static void Pose(const formats::B3DMesh& read, const formats::B3DSurface& part, TMesh& mesh,
                     TSurface& surface) {
        const auto pose = TSurface::NewSurface();
        mesh.MeshListAdd(mesh.anim_surf_list, pose);
        const int count = static_cast<int>(part.section.vertices.size());
        *pose->no_verts = count;
        pose->SurfaceFloatArrayCopy(3, &surface);
        *pose->vmin = *surface.vmin;
        *pose->vmax = *surface.vmax;
        for (int slot = 0; slot < 4; ++slot) {
            int* const bones = pose->SurfaceIntArrayResize(kBoneNumbers[slot], count + 1);
            float* const weights = pose->SurfaceFloatArrayResize(kWeights[slot], count + 1);
            for (int k = 0; k < count; ++k) {
                const std::uint32_t number = part.section.vertices[k];
                const bool weighted = number < read.influences.size();
                bones[k] = weighted ? read.influences[number].bones[slot] : 0;
                weights[k] = weighted ? read.influences[number].weights[slot] : 0;
            }
        }
    }

    void Bone(std::size_t index) {
        const B3DNode& node = file_.nodes[index];
        const formats::B3DBone& read = *node.bone;
        const auto bone = std::dynamic_pointer_cast<TBone>(entities_[index]);
        *bone->n_px = node.position[0];
        *bone->n_py = node.position[1];
        *bone->n_pz = -node.position[2];
        *bone->n_sx = node.scale[0];
        *bone->n_sy = node.scale[1];
        *bone->n_sz = node.scale[2];
        *bone->n_qw = node.rotation[0];
        *bone->n_qx = node.rotation[1];
        *bone->n_qy = node.rotation[2];
        *bone->n_qz = node.rotation[3];
        Keys(read, *bone);

        // From the bone to its mesh, through the bones above it.
        const auto local = TMatPtr::NewMatPtr();
        TQuatPtr::QuatToMat(-node.rotation[0], node.rotation[1], node.rotation[2],
                            -node.rotation[3], local);
        local->SetTranslate(node.position[0], node.position[1], -node.position[2]);
        auto model = local;
        if (node.parent && file_.nodes[*node.parent].bone && bind_[*node.parent]) {
            model = bind_[*node.parent]->Copy();
            model->Multiply(local);
        }
        bind_[index] = model;
        model->GetInverse(bone->inv_mat);

        bone->EntityListAdd(TEntity::entity_list);
        if (read.mesh_node) {
            if (const auto mesh = std::dynamic_pointer_cast<TMesh>(entities_[*read.mesh_node]))
                mesh->MeshArraySet(kBonesList, read.number - 1, bone);
        }
    }

    static void Keys(const formats::B3DBone& read, TBone& bone) {
        const auto keys = TAnimationKeys::NewAnimationKeys(&bone);
        keys->Resize(read.frames);
        for (const formats::B3DKey& key : read.keys) {
            const int f = key.frame;
            if (key.flags & formats::B3DKey::kHasPosition)
                keys->SetPosition(f, key.position[0], key.position[1], -key.position[2]);
            if (key.flags & formats::B3DKey::kHasScale)
                keys->SetScale(f, key.scale[0], key.scale[1], key.scale[2]);
            if (key.flags & formats::B3DKey::kHasRotation) {
                keys->SetRotation(f, -key.rotation[0], key.rotation[1], key.rotation[2],
                                  -key.rotation[3]);
            }
        }
    }

    const B3DFile& file_;
    const std::string folder_;
    std::vector<std::shared_ptr<TTexture>> textures_;
    std::vector<std::string> texture_paths_;
    std::vector<std::shared_ptr<TBrush>> brushes_;
    std::vector<std::shared_ptr<TEntity>> entities_;
    std::vector<std::shared_ptr<TMatPtr>> bind_;
};

}  // namespace

std::shared_ptr<TMesh> TB3D::LoadAnimB3D(const std::string& url, Handle<TEntity> parent) {
    return ReadModelStream(url, "B3D", [&](platform::TStream& stream) {
        return LoadAnimB3DFromStream(stream, url, parent);
    });
}

std::shared_ptr<TMesh> TB3D::LoadAnimB3DFromStream(platform::TStream& stream,
                                                   const std::string& url, Handle<TEntity> parent) {
    const std::size_t slash = url.find_last_of("/\\");
    const std::string name_part = slash == std::string::npos ? url : url.substr(0, slash);
    filepath = ModelFolder(url);

    const std::vector<std::uint8_t> bytes = stream.ReadAll();
    const B3DFile file = formats::ParseB3DFile(bytes);
    if (!file.has_magic) {
        platform::DebugLog(" Invalid B3D file: " + name_part);
        return nullptr;
    }
    if (file.version > kMaxVersion) {
        platform::DebugLog(" Invalid B3D version: " + std::to_string(file.version));
        return nullptr;
    }
    Log(" Dir=" + name_part + " file.size=" + std::to_string(bytes.size()));
    if (file.status == formats::ParseStatus::kCutShort)
        throw platform::TStreamException("B3D file cut short");
    if (file.status != formats::ParseStatus::kOk || file.nodes.empty() || parent.released())
        return nullptr;
    auto root = B3DBuilder(file, filepath).Build(parent);
    Log("");
    return root;
}

}  // namespace lumora
