#include "engine/loaders/formats/directx/x_file.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "engine/loaders/formats/directx/x_mesh.h"
#include "engine/loaders/formats/directx/x_templates.h"
#include "engine/loaders/formats/directx/x_transform.h"
#include "engine/loaders/formats/text_tokenizer.h"
#include "platform/io/letter_case.h"

namespace lumora::formats {
namespace {

/// Magic, version, encoding and float size, four characters each.
constexpr std::size_t kHeaderSize = 16;

XMaterial XParseMaterial(const XTemplate& block) {
    XMaterial material;
    material.name = block.name;
    for (std::size_t i = 0; i < std::min(material.color.size(), block.numbers.size()); ++i) {
        material.color[i] = FiniteOrZero(block.numbers[i]);
    }
    if (const XTemplate* file = XFindTemplate(block, "texturefilename")) {
        material.texture = file->text;
    }
    return material;
}

/// Finds the materials and meshes in the tree of blocks.
class XInterpreter {
public:
    XFile Interpret(const XTemplate& root) && {
        CollectMaterials(root);
        CollectMeshes(root, XTransform());
        return std::move(file_);
    }

private:
    void CollectMaterials(const XTemplate& parent) {
        for (const XTemplate& block : parent.children) {
            if (!block.Is("material")) {
                CollectMaterials(block);
                continue;
            }
            const std::size_t index = file_.materials.size();
            file_.materials.push_back(XParseMaterial(block));
            material_of_block_[&block] = index;
            // A name means the last global material that bears it, or else the first inline one.
            if (!parent.Is("meshmateriallist") || !material_of_name_.contains(block.name)) {
                material_of_name_[block.name] = index;
            }
        }
    }

    void CollectMeshes(const XTemplate& parent, XTransform transform) {
        const bool is_world =
            parent.Is("frame") && platform::SameIgnoringCase(parent.name, "world");
        if (parent.Is("frame") && !is_world) {
            if (const XTemplate* matrix = XFindTemplate(parent, "frametransformmatrix")) {
                transform = XTransform(matrix->numbers).Then(transform);
            }
        }
        for (const XTemplate& block : parent.children) {
            if (block.Is("mesh") && !is_world) AddMesh(block, transform);
            CollectMeshes(block, transform);
        }
    }

    void AddMesh(const XTemplate& block, const XTransform& transform) {
        const XTemplate* list = XFindTemplate(block, "meshmateriallist");
        std::vector<std::optional<std::size_t>> materials;
        if (list) materials = EntriesOf(*list);
        file_.meshes.push_back(XParseMesh(block, transform, list, materials));
    }

    /// The list's inline materials and references, in the order written.
    std::vector<std::optional<std::size_t>> EntriesOf(const XTemplate& list) const {
        std::vector<std::optional<std::size_t>> entries;
        for (const XTemplate& entry : list.children) {
            if (entry.Is("material")) {
                entries.push_back(Find(material_of_block_, &entry));
            } else if (entry.IsReference()) {
                entries.push_back(Find(material_of_name_, entry.name));
            }
        }
        return entries;
    }

    template <typename Key>
    static std::optional<std::size_t> Find(const std::map<Key, std::size_t>& map, const Key& key) {
        const auto found = map.find(key);
        return found == map.end() ? std::nullopt : std::optional(found->second);
    }

    XFile file_;
    std::map<const XTemplate*, std::size_t> material_of_block_;
    std::map<std::string_view, std::size_t> material_of_name_;
};

}  // namespace

XFile ParseXFile(ByteSpan bytes) {
    const std::string_view text = TextTokenizer(bytes).Rest();
    if (!text.starts_with("xof 0302txt ") && !text.starts_with("xof 0303txt ")) {
        return {ParseStatus::kWrongFormat, {}, {}};
    }
    const std::optional<XTemplate> root =
        XParseTemplates(TextTokenizer(text.substr(std::min(kHeaderSize, text.size()))));
    if (!root) return {ParseStatus::kRefused, {}, {}};
    return XInterpreter().Interpret(*root);
}

}  // namespace lumora::formats
