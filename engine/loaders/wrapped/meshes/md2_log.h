#pragma once

#include "engine/loaders/formats/md2/md2_file.h"

// The lines that `TMD2` writes while `TGlobal3D::Log_MD2` is set: the header once the file is
// read, then each frame as it is built, then an empty line.

namespace lumora {

void LogMD2Header(const formats::MD2Header& header);
void LogMD2Frame(int number, const formats::TMD2Frame& frame);
void LogMD2End();

}  // namespace lumora
