#pragma once

/// The engine classes whose addresses cross the entry points.
namespace lumora::engine {

class Action;
class AnimationKeys;
class Bone;
class Brush;
class Camera;
class Constraint;
class Entity;
class Global3D;
class Light;
class Material;
class Mesh;
class Pivot;
class PostFX;
class RigidBody;
class Shader;
class ShaderObject;
class ShadowObject;
class Sprite;
class Stencil;
class Surface;
class Texture;
struct DDS;
struct Matrix;
struct Quaternion;
struct TextureCut;
struct Vector;

// Isosurfaces, particles and voxel sprites.
class Blob;
class Fluid;
class ParticleBatch;
class ParticleEmitter;
class VoxelSprite;

// Terrains.
class Geosphere;
class OcTree;
class Terrain;

template <class T>
class Ref;
template <class T>
class Registry;

}  // namespace lumora::engine
