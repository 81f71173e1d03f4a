#pragma once

#include <string_view>

#include "engine/loaders/formats/byte_reader.h"

namespace lumora::test {

/// Parses `bytes` in the format that the ending of `name` stands for, and throws `std::logic_error`
/// unless the result keeps the parsers' promises: finite numbers, and indices within their lists.
void CheckParsesSoundly(std::string_view name, formats::ByteSpan bytes);

}  // namespace lumora::test
