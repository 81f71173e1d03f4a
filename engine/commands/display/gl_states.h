#pragma once

namespace lumora {

/// Saves all attributes, and one matrix of every stack, on GL's stacks.
void PushGlState();
void PopGlState();

/// Lighting, the depth and scissor tests, fog, culling, unit normals, and the vertex and normal
/// arrays.
void Enable3DCapabilities();
/// Those, and the settings that 3D rendering takes for granted.
void Set3DState();
/// Pixels from the top left corner; no lighting, tests or fog; 2D texturing on unit 0 alone.
void Set2DState(int width, int height);

}  // namespace lumora
