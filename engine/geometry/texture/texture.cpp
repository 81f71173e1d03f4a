#include "engine/geometry/texture/texture.h"

#include "engine/core/gl/gl.h"

namespace lumora::engine {

Texture* Texture::NewTexture() { return store.Make(); }

Texture* Texture::CreateTexture(int width, int height, int flags) {
    Texture* const made = NewTexture();
    made->flags = FilteredFlags(made->file, flags);
    made->width = width;
    made->height = height;
    made->ProvideNames(1);
    return made;
}

void Texture::FreeTexture() {
    tex_list_all.Remove(*this);
    if (tex_list.Contains(*this)) store.Free(*this);
}

void Texture::ProvideNames(std::size_t count) {
    if (names_.size() < count) names_.resize(count);
    for (gl::TextureName& name : names_) {
        if (!name) name = gl::TextureName::Generate();
    }
    texture = names_.front().get();
}

unsigned Texture::Target() const {
    if (IsVolume()) return GL_TEXTURE_3D;
    return IsCubeMap() ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
}

void Texture::TextureFilter(const std::string& text, int flags) {
    filter_list.push_back({text, flags});
}

void Texture::ClearTextureFilters() { filter_list.clear(); }

int Texture::FilteredFlags(const std::string& file, int flags) {
    for (const TextureFilterRule& rule : filter_list) {
        if (file.find(rule.Text) != std::string::npos) flags |= rule.flags;
    }
    return flags;
}

Texture* Texture::TexInList(const Registry<Texture>& list) const {
    return list.FindIf(
        [this](const Texture& listed) { return listed.Matches(file, flags, blend); });
}

bool Texture::Matches(const std::string& other_file, int other_flags, int other_blend) const {
    return flags == other_flags && blend == other_blend && file == other_file;
}

void Texture::ScaleTexture(float u, float v) {
    if (u == 0 || v == 0) return;
    u_scale = 1 / u;
    v_scale = 1 / v;
}

void Texture::PositionTexture(float u, float v) {
    u_pos = -u;
    v_pos = -v;
}

void Texture::TextureGLTexEnvi(int target, int name, int value) {
    AddTexEnvEntry(target, name, value, 0);
}

void Texture::TextureGLTexEnvf(int target, int name, float value) {
    if (AddTexEnvEntry(target, name, 0, value)) multitex_factor = value;
}

bool Texture::AddTexEnvEntry(int target, int name, int int_value, float float_value) {
    if (target == 0 || name == 0) {
        tex_env_target = tex_env_pname = tex_env_ivalue = {};
        tex_env_fvalue = {};
        tex_env_count = 0;
        return false;
    }
    if (tex_env_count < 0 || tex_env_count >= kMaxTexEnvEntries) return false;
    const int entry = tex_env_count++;
    tex_env_target[entry] = target;
    tex_env_pname[entry] = name;
    tex_env_ivalue[entry] = int_value;
    tex_env_fvalue[entry] = float_value;
    blend = Bits(LayerBlend::kCustom);
    return true;
}

void Texture::CopySettings(const Texture& source) {
    file = source.file;
    file_abs = source.file_abs;
    blend = source.blend;
    coords = source.coords;
    u_scale = source.u_scale;
    v_scale = source.v_scale;
    u_pos = source.u_pos;
    v_pos = source.v_pos;
    angle = source.angle;
}

}  // namespace lumora::engine
