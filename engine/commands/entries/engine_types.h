#pragma once

/// The engine classes whose addresses cross the entry points.
namespace lumora::engine {

class Bone;
class Brush;
class Camera;
class Entity;
class Light;
class Mesh;
class Pivot;
class Shader;
class ShaderObject;
class Sprite;
class Surface;
class Texture;
struct Matrix;
struct Quaternion;
struct Vector;

}  // namespace lumora::engine
