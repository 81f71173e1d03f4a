#pragma once

#include <string>

namespace kelvane {

/// A shader or a music file, and the forms in which the dialog and the console name it.
struct ChosenFile {
    /// The path without its extension.
    std::string Stem() const;
    /// In lower case, without the dot.
    std::string Extension() const;
    /// The stem without the working directory: "/shader/led1".
    std::string ShortName() const;

    std::string path;  ///< Exactly as it was chosen. This is what gets opened.
};

}  // namespace kelvane
