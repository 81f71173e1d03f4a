#include "engine/commands/display/hardware_info.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "engine/core/gl/gl.h"
#include "engine/core/io/error_line.h"

namespace lumora {
namespace {

constexpr const char* kReportFile = "HardwareInfo.txt";

std::string GlText(GLenum name) {
    const GLubyte* const text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

void WriteReport(std::ostream& out, std::string_view end) {
    using Info = THardwareInfo;
    out << "Hardwareinfo:" << end << end;
    out << "Width:  " << Info::ScreenWidth << end;
    out << "Height: " << Info::ScreenHeight << end;
    out << "Depth:  " << Info::ScreenDepth << end;
    out << "Hertz:  " << Info::ScreenHertz << end << end;
    out << "Vendor:         " << Info::Vendor << end;
    out << "Renderer:       " << Info::Renderer << end;
    out << "OpenGL-Version: " << Info::OGLVersion << end << end;
    out << "Max Texture Units: " << Info::MaxTextures << end;
    out << "Max Texture Size:  " << Info::MaxTexSize << end;
    out << "Max Lights:        " << Info::MaxLights << end << end;
    out << "OpenGL Extensions:" << end;
    std::istringstream names(Info::Extensions);
    for (std::string name; names >> name;) out << name << end;
    out << end << "- Ready -" << end << std::flush;
}

}  // namespace

void THardwareInfo::GetInfo() {
    Vendor = GlText(GL_VENDOR);
    Renderer = GlText(GL_RENDERER);
    OGLVersion = GlText(GL_VERSION);
    Extensions = GlText(GL_EXTENSIONS);
    ReadExtensions();
    glGetIntegerv(GL_MAX_TEXTURE_UNITS, &MaxTextures);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &MaxTexSize);
    glGetIntegerv(GL_MAX_LIGHTS, &MaxLights);
}

void THardwareInfo::ReadExtensions() {
    const auto lists = [](const char* name) { return Extensions.find(name) != std::string::npos; };
    TexBlendSupport = lists("GL_EXT_texture_env_combine") || lists("GL_ARB_texture_env_combine");
    AnIsoSupport = lists("GL_EXT_texture_filter_anisotropic");
    GLTCSupport = lists("GL_ARB_texture_compression");
    S3TCSupport = lists("GL_EXT_texture_compression_s3tc");
    MultiTexSupport = lists("GL_ARB_multitexture");
    CubemapSupport = lists("GL_ARB_texture_cube_map");
    DepthmapSupport = lists("GL_ARB_depth_texture");
    VPSupport = lists("GL_ARB_vertex_program");
    FPSupport = lists("GL_ARB_fragment_program");
    VBOSupport = lists("GL_ARB_vertex_buffer_object");
    VSSupport = lists("GL_ARB_vertex_shader");
    FSSupport = lists("GL_ARB_fragment_shader");
    ShaderSupport = lists("GL_ARB_shader_objects") && VSSupport && FSSupport;
    SLSupport = lists("GL_ARB_shading_language_100");
    FBOSupport = lists("GL_EXT_framebuffer_object");
    DepthStencil = lists("GL_EXT_packed_depth_stencil");
    MultisampleSupport = lists("GL_ARB_multisample");
}

void THardwareInfo::DisplayInfo(int to_file) {
    if (!to_file) return WriteReport(std::cout, "\n");
    std::ofstream file(kReportFile, std::ios::binary);
    WriteReport(file, "\r\n");
    if (!file) engine::PrintErrorLine(std::string("Error: Cannot write ") + kReportFile);
}

}  // namespace lumora
