#include "engine/commands/entries/data/texture_data.h"

#include <vector>

#include "engine/commands/entries/data/member_table.h"
#include "engine/commands/entries/data/statics.h"
#include "engine/geometry/texture/texture.h"

namespace lumora {

using engine::Texture;

template <>
MemberTable<Texture> DescribeMembers() {
    return {
        {5, "flags", &Texture::flags},
        {6, "blend", &Texture::blend},
        {7, "coords", &Texture::coords},
        {14, "width", &Texture::width},
        {15, "height", &Texture::height},
        {16, "no_frames", &Texture::no_frames},
        {18, "cube_face", &Texture::cube_face},
        {19, "cube_mode", &Texture::cube_mode},
        {1, "texture", &Texture::texture},
        {4, "frames", &Texture::frames, dump::kElements},
        {17, "framebuffer", &Texture::framebuffer},
        {8, "u_scale", &Texture::u_scale},
        {9, "v_scale", &Texture::v_scale},
        {10, "u_pos", &Texture::u_pos},
        {11, "v_pos", &Texture::v_pos},
        {12, "angle", &Texture::angle},
        {3, "file", &Texture::file},
        {13, "file_abs", &Texture::file_abs},
        {2, "tex_list", &Texture::tex_list},
        {20, "tex_list_all", &Texture::tex_list_all},
        {21, "format", &Texture::format, dump::kHidden},
        {22, "AnIsoSupport", &Texture::AnIsoSupport},
        {23, "global_aniso", &Texture::global_aniso},
    };
}

std::span<int> TextureIntEntry(Texture* texture, int id) {
    return Locate<Texture>(texture, id).Values<int>();
}

std::span<float> TextureFloatEntry(Texture* texture, int id) {
    return Locate<Texture>(texture, id).Values<float>();
}

const char* TextureStringEntry(Texture* texture, int id) {
    return Locate<Texture>(texture, id).Text();
}

void TextureSetStringEntry(Texture* texture, int id, const std::string& text) {
    Locate<Texture>(texture, id).SetText(text);
}

std::span<unsigned> TexturePointerEntry(Texture* texture, int id) {
    return Locate<Texture>(texture, id).Values<unsigned>();
}

std::span<unsigned> TextureNamesEntry(Texture* texture, int id) {
    const std::span<unsigned> names = TexturePointerEntry(texture, id);
    return texture && names.empty() ? std::span(&texture->texture, 1) : names;
}

std::span<unsigned> TextureAllocEntry(Texture* texture, int id, int count) {
    auto* const names = Locate<Texture>(texture, id).Field<std::vector<unsigned>>();
    if (!names || count < 0) return {};
    names->assign(count, 0);
    return *names;
}

Texture* TextureListItemEntry(int class_id, int list, int* cursor, Texture* fallback) {
    return LocateStatic(class_id, list).NextItem<Texture>(cursor, fallback);
}

void TextureListAddEntry(int list, Texture* texture) {
    LocateStatic(class_id::kTexture, list).Append(texture);
}

void TextureListRemoveEntry(int list, Texture* texture) {
    LocateStatic(class_id::kTexture, list).Remove(texture);
}

engine::Registry<Texture>* TextureListEntry(Texture* /*any*/, int list) {
    return LocateStatic(class_id::kTexture, list).Field<engine::Registry<Texture>>();
}

}  // namespace lumora
