#pragma once

/// The engine classes whose addresses cross the entry points.
namespace lumora::engine {

class Bone;
class Brush;
class Camera;
class Entity;
class Light;
class Material;
class Mesh;
class Pivot;
class Shader;
class ShaderObject;
class Sprite;
class Surface;
class Texture;
struct DDS;
struct Matrix;
struct Quaternion;
struct TextureCut;
struct Vector;

template <class T>
class Registry;

}  // namespace lumora::engine
