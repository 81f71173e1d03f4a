#include "app/dialog/chosen_file.h"

#include <cstddef>

#include "platform/io/letter_case.h"
#include "platform/io/path.h"

namespace kelvane {

using namespace lumora::platform;

std::string ChosenFile::Stem() const { return StripExt(path); }

std::string ChosenFile::Extension() const { return LowerCaseAscii(ExtractExt(path)); }

std::string ChosenFile::ShortName() const {
    std::string name = Stem();
    const std::string folder = CurrentDir();
    if (folder.empty()) return name;
    for (std::size_t at = 0; (at = name.find(folder, at)) != std::string::npos;) {
        name.erase(at, folder.size());
    }
    return name;
}

}  // namespace kelvane
