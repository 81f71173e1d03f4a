#pragma once

#include <span>
#include <string>

#include "engine/commands/entries/engine_types.h"

namespace lumora {

std::span<int> TextureIntEntry(engine::Texture* texture, int id);
std::span<float> TextureFloatEntry(engine::Texture* texture, int id);
const char* TextureStringEntry(engine::Texture* texture, int id);
void TextureSetStringEntry(engine::Texture* texture, int id, const std::string& text);
/// GL names: of the texture, of its frames, or of its framebuffer and renderbuffer.
std::span<unsigned> TexturePointerEntry(engine::Texture* texture, int id);
/// The same, but an empty array gives the texture's own name.
std::span<unsigned> TextureNamesEntry(engine::Texture* texture, int id);
/// Replaces an array of GL names by `count` zeros. Names that the caller puts there stay its own.
std::span<unsigned> TextureAllocEntry(engine::Texture* texture, int id, int count);

engine::Texture* TextureListItemEntry(int class_id, int list, int* cursor,
                                      engine::Texture* fallback);
void TextureListAddEntry(int list, engine::Texture* texture);
void TextureListRemoveEntry(int list, engine::Texture* texture);
engine::Registry<engine::Texture>* TextureListEntry(engine::Texture* any, int list);

}  // namespace lumora
