#pragma once

#include <string>

#include "engine/loaders/formats/3ds/3ds_file.h"

namespace lumora {

/// The path that a map's file name is loaded from, beside the model in `folder`.
std::string MapPath3DS(const std::string& folder, const std::string& file_name);

/// The lines that `T3DS` writes while `TGlobal3D::Log_3DS` is set, from the first chunk of the
/// editor to the end of the file.
void LogSplitReading(const formats::File3DS& file, const std::string& folder);

/// The lines that `T3DS2` writes while `TGlobal3D::Log_3DS` is set, for every chunk it reads.
void LogWholeReading(const formats::File3DS& file, const std::string& folder);

}  // namespace lumora
