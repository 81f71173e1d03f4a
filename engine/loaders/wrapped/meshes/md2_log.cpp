#include "engine/loaders/wrapped/meshes/md2_log.h"

#include <utility>

#include "engine/commands/debug/debug_text.h"
#include "engine/commands/wrappers/world/global3d.h"
#include "platform/io/debug_log.h"

namespace lumora {
namespace {

void Log(const std::string& line) {
    if (TGlobal3D::Log_MD2) platform::DebugLog(line);
}

}  // namespace

void LogMD2Header(const formats::MD2Header& header) {
    const std::pair<const char*, int> values[] = {
        {" skinwidth: ", header.skinwidth},       {" skinheight: ", header.skinheight},
        {" framesize: ", header.framesize},       {" num_skins: ", header.num_skins},
        {" num_vertices: ", header.num_vertices}, {" num_st: ", header.num_st},
        {" num_tris: ", header.num_tris},         {" num_frames: ", header.num_frames},
        {" offset_skins: ", header.offset_skins}, {" offset_st: ", header.offset_st},
        {" offset_tris: ", header.offset_tris},   {" offset_frames: ", header.offset_frames},
    };
    for (const auto& [label, value] : values) Log(label + std::to_string(value));
}

void LogMD2Frame(int number, const formats::TMD2Frame& frame) {
    Log(" frames[" + std::to_string(number) + "].name: " + frame.name);
    Log(" scale: " + DebugNumber(frame.sx) + ", " + DebugNumber(frame.sy) + ", " +
        DebugNumber(frame.sz));
    Log(" trans: " + DebugNumber(frame.tx) + ", " + DebugNumber(frame.ty) + ", " +
        DebugNumber(frame.tz));
}

void LogMD2End() { Log(""); }

}  // namespace lumora
