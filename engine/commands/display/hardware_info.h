#pragma once

#include <string>

namespace lumora {

/// What the desktop and the GL driver offer.
class THardwareInfo {
public:
    /// Reads the GL values from the current context. `OpenGraphics3D` does.
    static void GetInfo();
    /// Sets the support flags from `Extensions`.
    static void ReadExtensions();
    /// Lists the values on the standard output, or in "HardwareInfo.txt" in the working directory.
    /// When that file cannot be made, it prints an error line.
    static void DisplayInfo(int to_file = 0);

    /// The desktop's, at start-up.
    static inline int ScreenWidth = 0, ScreenHeight = 0, ScreenDepth = 0, ScreenHertz = 0;

    static inline std::string Vendor, Renderer, OGLVersion, Extensions;
    static inline int MaxTextures = 0, MaxTexSize = 0, MaxLights = 0;

    // 1 when `Extensions` has the feature.
    static inline int TexBlendSupport = 0;
    static inline int AnIsoSupport = 0;
    static inline int GLTCSupport = 0;  ///< Compressed textures.
    static inline int S3TCSupport = 0;
    static inline int MultiTexSupport = 0;
    static inline int CubemapSupport = 0;
    static inline int DepthmapSupport = 0;
    static inline int VPSupport = 0;  ///< Vertex programs.
    static inline int FPSupport = 0;  ///< Fragment programs.
    static inline int VBOSupport = 0;
    static inline int VSSupport = 0;      ///< Vertex shaders.
    static inline int FSSupport = 0;      ///< Fragment shaders.
    static inline int ShaderSupport = 0;  ///< Shader objects, and both of those.
    static inline int SLSupport = 0;      ///< The shading language.
    static inline int FBOSupport = 0;
    static inline int DepthStencil = 0;
    static inline int MultisampleSupport = 0;
};

}  // namespace lumora
