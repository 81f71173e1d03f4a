#include "engine/loaders/native/b3d_reader.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <vector>

#include "engine/core/animation/animation_keys.h"
#include "engine/core/animation/animation_modes.h"
#include "engine/core/animation/bone.h"
#include "engine/core/base/flags.h"
#include "engine/core/math/quaternion.h"
#include "engine/geometry/mesh/mesh.h"
#include "engine/geometry/texture/texture.h"
#include "engine/geometry/texture/texture_flags.h"
#include "engine/loaders/formats/b3d/b3d_file.h"
#include "engine/loaders/native/model_reading.h"

namespace lumora::engine {
namespace {

using namespace formats;

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

/// The rotation that a node's quaternion (w, x, y, z) stands for, as `QuatToMat` takes it.
Quaternion NodeRotation(const Float4& q) { return {q[1], q[2], -q[3], -q[0]}; }

class B3DBuilder {
public:
    B3DBuilder(const native::ModelFile& model, const B3DFile& file) : model_(model), file_(file) {}

    Mesh* Build(Entity* parent) {
        LoadTextures();
        MakeBrushes();
        entities_.resize(file_.nodes.size());
        rest_.resize(file_.nodes.size());
        for (std::size_t i = 0; i < file_.nodes.size(); ++i) MakeNode(i, parent);
        for (std::size_t i = 0; i < file_.nodes.size(); ++i) {
            if (file_.nodes[i].bone) FinishBone(i);
        }
        Entity* const root = entities_.front();
        root->MQ_Update();
        return root->AsMesh();
    }

private:
    void LoadTextures() {
        for (const B3DTexture& record : file_.textures) {
            Texture* const settings = Texture::NewTexture();
            int flags = record.flags;
            settings->coords = (flags & B3DTexture::kSecondCoordSet) != 0 ? 1 : 0;
            flags &= ~B3DTexture::kSecondCoordSet;
            settings->blend = record.blend;
            settings->u_scale = record.scale[0];
            settings->v_scale = record.scale[1];
            settings->u_pos = record.position[0];
            settings->v_pos = record.position[1];
            settings->angle = static_cast<float>(record.rotation * kDegreesPerRadian);
            textures_.push_back(native::LoadModelTexture(model_, record.file, flags, settings));
        }
    }

    void MakeBrushes() {
        for (const B3DBrush& record : file_.brushes) {
            Brush& brush = brushes_.emplace_back();
            brush.name = record.name;
            brush.red = record.color[0];
            brush.green = record.color[1];
            brush.blue = record.color[2];
            brush.alpha = record.color[3];
            brush.shine = record.shininess;
            brush.blend = record.blend;
            brush.fx = record.fx;
            brush.no_texs = static_cast<int>(record.texture_ids.size());
            for (std::size_t slot = 0; slot < record.texture_ids.size(); ++slot) {
                Texture* const texture = TextureOf(record.texture_ids[slot]);
                if (!texture) continue;
                brush.tex[slot] = texture;
                brush.cache_frame[slot] = static_cast<int>(texture->texture);
                if (Has(texture->flags, TextureFlag::kAlpha) && record.blend == 1) {
                    brush.fx |= Bits(Fx::kSeeThrough);
                }
            }
        }
    }

    Texture* TextureOf(int id) const {
        return id >= 0 && id < std::ssize(textures_) ? textures_[id] : nullptr;
    }

    const Brush* BrushOf(int id) const {
        return id >= 0 && id < std::ssize(brushes_) ? &brushes_[id] : nullptr;
    }

    void MakeNode(std::size_t index, Entity* load_parent) {
        const B3DNode& node = file_.nodes[index];
        // The file has one top-level node; any further one joins it, so that it goes with the
        // model.
        Entity* const parent = node.parent  ? entities_[*node.parent]
                               : index == 0 ? load_parent
                                            : entities_.front();
        Entity* entity = nullptr;
        if (node.bone) {
            Bone* const bone = Bone::NewBone();
            bone->EnterScene("Bone", parent);
            entity = bone;
        } else {
            entity = Mesh::CreateMesh(parent);
        }
        entities_[index] = entity;
        entity->name = node.name;

        const auto& [x, y, z] = node.position;
        entity->px = x;
        entity->py = y;
        entity->pz = z;
        entity->sx = node.scale[0];
        entity->sy = node.scale[1];
        entity->sz = node.scale[2];
        const auto& [w, qx, qy, qz] = node.rotation;
        const EulerAngles angles = QuatToEuler({qx, qy, -qz, w});
        entity->rx = -angles.pitch;
        entity->ry = angles.yaw;
        entity->rz = angles.roll;
        entity->qw = w;
        entity->qx = qx;
        entity->qy = qy;
        entity->qz = qz;
        QuatToMat(NodeRotation(node.rotation), entity->rotmat);

        if (node.mesh) BuildMesh(*entity->AsMesh(), *node.mesh);
        if (node.bone) {
            // The pose of the bone within the mesh, in GL's axes, as posing computes it.
            Matrix rest = entity->rotmat;
            rest.SetTranslate({x, y, -z});
            const Bone* const above = parent ? parent->AsBone() : nullptr;
            rest_[index] = above ? rest * rest_[*node.parent] : rest;
        }
    }

    void BuildMesh(Mesh& mesh, const B3DMesh& data) {
        if (const Brush* const paint = BrushOf(data.brush_id)) mesh.PaintEntity(*paint);
        for (const B3DSurface& part : data.surfaces) {
            const B3DVertexList& list = file_.vertex_lists[part.vertex_list];
            Surface& surface = native::AddSection(
                mesh, part.section, [&](Surface& s, int index, std::uint32_t source) {
                    const B3DVertex& v = list.vertices[source];
                    s.SetPosition(index, {v.position[0], v.position[1], v.position[2]});
                    s.SetNormal(index, {v.normal[0], v.normal[1], v.normal[2]});
                    s.VertexColor(index, v.color[0] * kFullIntensity, v.color[1] * kFullIntensity,
                                  v.color[2] * kFullIntensity, v.color[3]);
                    for (int set = 0; set < 2; ++set) {
                        s.VertexTexCoords(index, v.tex_coords[set][0], v.tex_coords[set][1], 0,
                                          set);
                    }
                });
            if (const Brush* const paint = BrushOf(part.brush_id)) surface.PaintSurface(*paint);
            if ((list.flags & B3DVertexList::kHasNormals) == 0) surface.UpdateNormals();
            if (data.frames) AddSkin(mesh, surface, part.section, data.influences);
        }
        if (data.frames) {
            mesh.anim = Bits(AnimKind::kBones);
            mesh.anim_seqs_first[0] = 0;
            mesh.anim_seqs_last[0] = *data.frames;
            mesh.bones.resize(static_cast<std::size_t>(data.bone_count));
        }
        mesh.MarkShapeChanged();
    }

    static void AddSkin(Mesh& mesh, const Surface& base, const SurfaceSection& section,
                        const std::vector<B3DInfluences>& influences) {
        std::shared_ptr<Surface> pose = base.ClonePositions();
        pose->vmin = base.vmin;
        pose->vmax = base.vmax;
        const std::array slots = {
            std::pair{&Surface::vert_bone1_no, &Surface::vert_weight1},
            std::pair{&Surface::vert_bone2_no, &Surface::vert_weight2},
            std::pair{&Surface::vert_bone3_no, &Surface::vert_weight3},
            std::pair{&Surface::vert_bone4_no, &Surface::vert_weight4},
        };
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            auto& bones = (*pose).*slots[slot].first;
            auto& weights = (*pose).*slots[slot].second;
            bones.assign(section.vertices.size() + 1, 0);
            weights.assign(section.vertices.size() + 1, 0);
            for (std::size_t i = 0; i < section.vertices.size(); ++i) {
                if (section.vertices[i] >= influences.size()) continue;
                const B3DInfluences& on_vertex = influences[section.vertices[i]];
                bones[i] = on_vertex.bones[slot];
                weights[i] = on_vertex.weights[slot];
            }
        }
        pose->AddTo(mesh.anim_surf_list);
    }

    void FinishBone(std::size_t index) {
        const B3DBone& data = *file_.nodes[index].bone;
        Bone& bone = *entities_[index]->AsBone();
        bone.n_px = bone.px;
        bone.n_py = bone.py;
        bone.n_pz = -bone.pz;
        bone.n_sx = bone.sx;
        bone.n_sy = bone.sy;
        bone.n_sz = bone.sz;
        bone.n_rx = bone.rx;
        bone.n_ry = bone.ry;
        bone.n_rz = bone.rz;
        bone.n_qw = bone.qw;
        bone.n_qx = bone.qx;
        bone.n_qy = bone.qy;
        bone.n_qz = bone.qz;
        bone.inv_mat = rest_[index].RigidInverse();

        AnimationKeys& keys = *AnimationKeys::NewAnimationKeys(&bone);
        keys.Resize(data.frames);
        for (const B3DKey& key : data.keys) {
            if (key.frame < 0 || key.frame > keys.frames) continue;
            if ((key.flags & B3DKey::kHasPosition) != 0) {
                keys.SetPosition(key.frame, {key.position[0], key.position[1], -key.position[2]});
            }
            if ((key.flags & B3DKey::kHasScale) != 0) {
                keys.SetScale(key.frame, {key.scale[0], key.scale[1], key.scale[2]});
            }
            if ((key.flags & B3DKey::kHasRotation) != 0) {
                keys.SetRotation(key.frame, {key.rotation[1], key.rotation[2], -key.rotation[3],
                                             -key.rotation[0]});
            }
        }

        // With no mesh at all, the bone stays in the hierarchy and moves nothing.
        if (!data.mesh_node) return;
        Mesh* const mesh = entities_[*data.mesh_node]->AsMesh();
        if (!mesh || data.number < 1 || data.number > std::ssize(mesh->bones)) return;
        mesh->bones[static_cast<std::size_t>(data.number) - 1] = &bone;
    }

    const native::ModelFile& model_;
    const B3DFile& file_;
    std::vector<Texture*> textures_;
    std::vector<Brush> brushes_;
    std::vector<Entity*> entities_;  ///< One for each node.
    std::vector<Matrix> rest_;       ///< The rest pose of each bone within its mesh.
};

}  // namespace

Mesh* LoadB3DFile(const std::string& file, Entity* parent) {
    const std::optional<native::ModelFile> model = native::ReadModelFile(file);
    return model ? LoadB3DFile(*model, parent) : nullptr;
}

Mesh* LoadB3DFile(const native::ModelFile& model, Entity* parent) {
    const B3DFile parsed = ParseB3DFile(model.bytes);
    // A model must start with a mesh: a bone at the top would have nothing to move.
    if (parsed.status == ParseStatus::kRefused || parsed.nodes.empty() ||
        parsed.nodes.front().bone) {
        return nullptr;
    }
    return B3DBuilder(model, parsed).Build(parent);
}

void TrimVerts(Surface& surface) {
    const int first = surface.vmin;
    const int last = surface.vmax;
    if (surface.no_tris == 0 || first < 0 || last < first || last >= surface.StoredVertices()) {
        return;
    }
    const auto keep = [&](std::vector<float>& values, int width) {
        if (values.size() < static_cast<std::size_t>(width) * (last + 1)) return;
        values.erase(values.begin() + static_cast<std::ptrdiff_t>(width) * (last + 1),
                     values.end());
        values.erase(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(width) * first);
    };
    keep(surface.vert_coords, 3);
    keep(surface.vert_norm, 3);
    keep(surface.vert_col, 4);
    for (TexCoordSet* const set : {&surface.vert_tex_coords0, &surface.vert_tex_coords1}) {
        keep(set->stored(), set->width());
    }
    for (std::uint16_t& corner : surface.tris) {
        corner = static_cast<std::uint16_t>(corner - first);
    }
    surface.no_verts = last - first + 1;
    surface.MarkChanged(Changed::kEverything);
}

}  // namespace lumora::engine
