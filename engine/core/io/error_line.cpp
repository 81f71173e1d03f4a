#include "engine/core/io/error_line.h"

#include <iostream>

namespace lumora::engine {

void PrintErrorLine(std::string_view line) { std::cout << line << std::endl; }

}  // namespace lumora::engine
