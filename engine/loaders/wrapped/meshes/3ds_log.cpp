#include "engine/loaders/wrapped/meshes/3ds_log.h"

#include <algorithm>
#include <optional>

#include "engine/commands/debug/debug_text.h"
#include "engine/commands/wrappers/world/global3d.h"
#include "engine/loaders/wrapped/meshes/model_folder.h"
#include "platform/io/debug_log.h"
#include "platform/io/path.h"

namespace lumora {
namespace {

using formats::Chunk3DSId;
using formats::File3DS;
using formats::Outline3DS;

void Log(const std::string& line) { platform::DebugLog(line); }

std::string ColorText(const Outline3DS& chunk, const std::string& separator) {
    return std::to_string(static_cast<int>(chunk.values[0])) + separator +
           std::to_string(static_cast<int>(chunk.values[1])) + separator +
           std::to_string(static_cast<int>(chunk.values[2]));
}

/// The name of a colour or map-parameter chunk, after the reader's prefix; empty for others.
std::string ValueChunkName(Chunk3DSId id) {
    switch (id) {
        case formats::CHUNK_RGB3F: return "RGB3F";
        case formats::CHUNK_RGB3B: return "RGB3B";
        case formats::CHUNK_RGBGAMMA3B: return "RGBGAMMA3B";
        case formats::CHUNK_RGBGAMMA3F: return "RGBGAMMA3F";
        case formats::CHUNK_PERCENTI: return "PERCENTI";
        case formats::CHUNK_PERCENTF: return "PERCENTF";
        case formats::CHUNK_MAPVSCALE: return "MAPVSCALE";
        case formats::CHUNK_MAPUSCALE: return "MAPUSCALE";
        case formats::CHUNK_MAPUOFFSET: return "MAPUOFFSET";
        case formats::CHUNK_MAPVOFFSET: return "MAPVOFFSET";
        case formats::CHUNK_MAPROTATION: return "MAPROTATION";
        default: return {};
    }
}

bool IsMapParameter(Chunk3DSId id) {
    return id >= formats::CHUNK_MAPVSCALE && id <= formats::CHUNK_MAPROTATION;
}

/// The chunks as `T3DS` meets them: one flat walk through the editor, in the file's order.
class SplitLog {
public:
    SplitLog(const File3DS& file, const std::string& folder) : file_(file), folder_(folder) {}

    void Write() {
        for (const Outline3DS& chunk : file_.outline.children) {
            if (chunk.id == formats::CHUNK_3DEDITOR) Walk(chunk);
        }
        if (object_) Log(" Surface: CheckSurface = " + CheckSurface());
        Log("");
    }

private:
    void Walk(const Outline3DS& parent) {
        for (const Outline3DS& chunk : parent.children) {
            Chunk(chunk);
            Walk(chunk);
        }
    }

    void Chunk(const Outline3DS& chunk) {
        const std::string count = std::to_string(chunk.number);
        switch (chunk.id) {
            case formats::CHUNK_OBJECTBLOCK: Log(" M3D_3DS_OBJECTBLOCK: " + chunk.text); break;
            case formats::CHUNK_TRIMESH:
                // The object before this one is finished.
                if (object_) Log(" M3D_3DS_TRIMESH: CheckSurface = " + CheckSurface());
                object_ = chunk.index;
                break;
            case formats::CHUNK_VERTEXLIST:
                Log(" M3D_3DS_VERTEXLIST: VertexCount = " + count);
                break;
            case formats::CHUNK_FACELIST: Log(" M3D_3DS_FACELIST: TriangleCount = " + count); break;
            case formats::CHUNK_MAPLIST: Log(" M3D_3DS_TEXCOORDS: CoordCount = " + count); break;
            case formats::CHUNK_TRANSMATRIX: Log(" M3D_3DS_TRANSMATRIX"); break;
            case formats::CHUNK_FACEMATLIST:
                if (object_ && file_.meshes[*object_].groups[chunk.index].first_material)
                    Log(" M3D_3DS_FACEMATLIST: BrushName = " + chunk.text);
                break;
            case formats::CHUNK_MATNAME: Log(" M3D_3DS_BrushNAME: " + chunk.text); break;
            case formats::CHUNK_DIFFUSE:
                // The reader takes the first colour; it skips any that follows.
                if (!chunk.children.empty()) {
                    const Outline3DS& color = chunk.children.front();
                    Log("  M3D_3DS_" + ValueChunkName(color.id) + ": " + ColorText(color, " "));
                }
                break;
            case formats::CHUNK_MAPFILENAME:
                Log(" M3D_3DS_MAPFILENAME: Filename = " + chunk.text +
                    " Texname = " + MapPath3DS(folder_, chunk.text));
                break;
            default:
                if (IsMapParameter(chunk.id)) {
                    Log(" M3D_3DS_" + ValueChunkName(chunk.id) + ": " +
                        DebugNumber(chunk.values[0]));
                }
                break;
        }
    }

    /// "1" when faces of the current object went to material face lists.
    std::string CheckSurface() const {
        const auto& groups = file_.meshes[*object_].groups;
        const bool moved = std::ranges::any_of(groups, [](const formats::FaceGroup3DS& group) {
            return group.first_material && !group.faces.empty();
        });
        return moved ? "1" : "0";
    }

    const File3DS& file_;
    const std::string& folder_;
    std::optional<std::size_t> object_;
};

/// The chunks as `T3DS2` meets them, each nested parser with its own indent.
class WholeLog {
public:
    WholeLog(const File3DS& file, const std::string& folder) : file_(file), folder_(folder) {}

    void Write() const {
        for (const Outline3DS& chunk : file_.outline.children) {
            switch (chunk.id) {
                case formats::CHUNK_M3DVERSION:
                    Log(" CHUNK_M3DVERSION: " + std::to_string(chunk.number));
                    break;
                case formats::CHUNK_3DEDITOR:
                    Log(" CHUNK_3DEDITOR");
                    Scene(chunk);
                    break;
                case formats::CHUNK_KEYFRAMER:
                    Log(" CHUNK_KEYFRAMER");
                    Keyframer(chunk);
                    break;
                default: break;
            }
        }
        Log("");
    }

private:
    void Scene(const Outline3DS& scene) const {
        for (const Outline3DS& chunk : scene.children) {
            switch (chunk.id) {
                case formats::CHUNK_OBJECTBLOCK:
                    Log("  CHUNK_OBJECTBLOCK");
                    for (const Outline3DS& mesh : chunk.children) {
                        Log("   CHUNK_TRIMESH: " + mesh.text);
                        TriMesh(mesh);
                    }
                    break;
                case formats::CHUNK_MATBLOCK:
                    Log("  CHUNK_MATBLOCK");
                    Material(chunk);
                    break;
                case formats::CHUNK_MASTERSCALE:
                    Log("  CHUNK_MASTERSCALE: " + DebugNumber(chunk.values[0]));
                    break;
                default: break;
            }
        }
    }

    /// Also the chunks that exporters put inside the face list.
    static void TriMesh(const Outline3DS& mesh) {
        for (const Outline3DS& chunk : mesh.children) {
            const std::string count = std::to_string(chunk.number);
            switch (chunk.id) {
                case formats::CHUNK_VERTEXLIST: Log("    CHUNK_VERTEXLIST: " + count); break;
                case formats::CHUNK_FACELIST:
                    TriMesh(chunk);
                    Log("    CHUNK_FACELIST: " + count);
                    break;
                case formats::CHUNK_FACEMATLIST: Log("     CHUNK_FACEMATLIST"); break;
                case formats::CHUNK_MAPLIST: Log("    CHUNK_MAPLIST"); break;
                case formats::CHUNK_TRANSMATRIX: Log("    CHUNK_TRANSMATRIX"); break;
                default: break;
            }
        }
    }

    void Material(const Outline3DS& material) const {
        const formats::Material3DS& read = file_.materials[material.index];
        for (const Outline3DS& chunk : material.children) {
            switch (chunk.id) {
                case formats::CHUNK_MATNAME: Log("   CHUNK_MATNAME: " + chunk.text); break;
                case formats::CHUNK_DIFFUSE:
                    for (const Outline3DS& color : chunk.children)
                        Log(" CHUNK_" + ValueChunkName(color.id) + ": " + ColorText(color, ","));
                    Log("   CHUNK_DIFFUSE: " + ColorText(chunk, " "));
                    break;
                case formats::CHUNK_SHININESS:
                    for (const Outline3DS& percent : chunk.children) {
                        Log(" CHUNK_" + ValueChunkName(percent.id) + ": " +
                            DebugNumber(percent.values[0]));
                    }
                    Log("   CHUNK_SHININESS: " + DebugNumber(chunk.values[0]));
                    break;
                case formats::CHUNK_TEXTUREMAP1:
                case formats::CHUNK_TEXTUREMAP2:
                    Log(chunk.id == formats::CHUNK_TEXTUREMAP1 ? "   CHUNK_TEXTUREMAP1"
                                                               : "   CHUNK_TEXTUREMAP2");
                    Map(chunk);
                    break;
                default: break;
            }
        }
        // The texture comes from the last map's file.
        const std::string map_file =
            read.maps.empty() ? std::string() : read.maps.back().file.value_or("");
        const std::string path = map_file.empty() ? std::string() : MapPath3DS(folder_, map_file);
        Log(" MAT TEX name=" + path + " matname=" + read.name + " texname=" + map_file);
    }

    static void Map(const Outline3DS& map) {
        for (const Outline3DS& chunk : map.children) {
            if (chunk.id == formats::CHUNK_MAPFILENAME) {
                Log("    CHUNK_MAPFILENAME: " + chunk.text);
            } else if (IsMapParameter(chunk.id)) {
                Log("    CHUNK_" + ValueChunkName(chunk.id) + ": " + DebugNumber(chunk.values[0]));
            }
        }
    }

    static void Keyframer(const Outline3DS& keyframer) {
        for (const Outline3DS& node : keyframer.children) {
            Log("  CHUNK_MESHINFO");
            for (const Outline3DS& chunk : node.children) {
                switch (chunk.id) {
                    case formats::CHUNK_HIERINFO:
                        Log("   CHUNK_HIERINFO: " + chunk.text +
                            ", parent=" + std::to_string(chunk.number));
                        break;
                    case formats::CHUNK_INSTNAME: Log("   CHUNK_INSTNAME: " + chunk.text); break;
                    case formats::CHUNK_PIVOT:
                        Log("   CHUNK_PIVOT: " + DebugNumber(chunk.values[0]) + "," +
                            DebugNumber(chunk.values[1]) + "," + DebugNumber(chunk.values[2]));
                        break;
                    case formats::CHUNK_HIERPOS:
                        Log("   CHUNK_HIERPOS: " + std::to_string(chunk.number));
                        break;
                    default: break;
                }
            }
        }
    }

    const File3DS& file_;
    const std::string& folder_;
};

}  // namespace

std::string MapPath3DS(const std::string& folder, const std::string& file_name) {
    return FindModelFile(folder, platform::StripDir(file_name));
}

void LogSplitReading(const File3DS& file, const std::string& folder) {
    if (TGlobal3D::Log_3DS) SplitLog(file, folder).Write();
}

void LogWholeReading(const File3DS& file, const std::string& folder) {
    if (TGlobal3D::Log_3DS) WholeLog(file, folder).Write();
}

}  // namespace lumora
