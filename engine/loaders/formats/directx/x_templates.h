#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/loaders/formats/text_tokenizer.h"
#include "platform/io/letter_case.h"

namespace lumora::formats {

/// One block of a DirectX text file, such as `Mesh Body { ... }`. Its views point into the text.
struct XTemplate {
    std::string_view type;  ///< As written; empty for a reference, `{ name }`.
    std::string_view name;
    std::vector<double> numbers;  ///< The block's own, in order, whatever stands between them.
    std::string_view text;        ///< The block's first quoted string.
    std::vector<XTemplate> children;

    bool Is(std::string_view lower_case_type) const {
        return platform::SameIgnoringCase(type, lower_case_type);
    }
    bool IsReference() const { return type.empty(); }
};

inline constexpr int kMaxXNesting = 1000;

/// Reads the text after the file's header into a root whose children are the top-level blocks,
/// without the declarations. The end of the text closes all open blocks. Gives nothing when blocks
/// nest deeper than `kMaxXNesting`.
std::optional<XTemplate> XParseTemplates(TextTokenizer text);

/// The first child of the given type, or null.
const XTemplate* XFindTemplate(const XTemplate& parent, std::string_view lower_case_type);

}  // namespace lumora::formats
