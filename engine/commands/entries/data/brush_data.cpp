#include "engine/commands/entries/data/brush_data.h"

#include "engine/commands/entries/data/member_table.h"
#include "engine/core/scene/brush.h"
#include "engine/geometry/texture/texture.h"

namespace lumora {

using engine::Brush;

template <>
MemberTable<Brush> DescribeMembers() {
    return {
        {1, "no_texs", &Brush::no_texs},
        {8, "blend", &Brush::blend},
        {9, "fx", &Brush::fx},
        {10, "cache_frame", &Brush::cache_frame},
        {3, "red", &Brush::red},
        {4, "green", &Brush::green},
        {5, "blue", &Brush::blue},
        {6, "alpha", &Brush::alpha},
        {7, "shine", &Brush::shine},
        {2, "name", &Brush::name},
        {11, "tex", &Brush::tex, dump::kSlots},
        {12, "brush_list", &Brush::brush_list},
    };
}

std::span<int> BrushIntEntry(Brush* brush, int id) {
    return Locate<Brush>(brush, id).Values<int>();
}

std::span<float> BrushFloatEntry(Brush* brush, int id) {
    return Locate<Brush>(brush, id).Values<float>();
}

const char* BrushStringEntry(Brush* brush, int id) { return Locate<Brush>(brush, id).Text(); }

void BrushSetStringEntry(Brush* brush, int id, const std::string& text) {
    Locate<Brush>(brush, id).SetText(text);
}

std::span<int> BrushCacheFrameEntry(Brush* brush, int id) {
    auto* const names = Locate<Brush>(brush, id).Field<decltype(Brush::cache_frame)>();
    return names ? std::span<int>(*names) : std::span<int>();
}

engine::Texture* BrushTextureSlotEntry(Brush* brush, int id, int slot) {
    const bool names_slots = Locate<Brush>(brush, id).Field<decltype(Brush::tex)>() != nullptr;
    return names_slots ? brush->GetBrushTexture(slot) : nullptr;
}

Brush* BrushListItemEntry(int class_id, int list, int* cursor, Brush* fallback) {
    return LocateStatic(class_id, list).NextItem<Brush>(cursor, fallback);
}

}  // namespace lumora
