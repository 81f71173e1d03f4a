#pragma once

// The wrapper types that name one another in their headers.
namespace lumora {

class TAnimationKeys;
class TBone;
class TBrush;
class TCamera;
class TEntity;
class TLight;
class TMaterial;
class TMatPtr;
class TMesh;
class TPivot;
class TPostFX;
class TQuatPtr;
class TShader;
class TShaderObject;
class TSprite;
class TSurface;
class TTexture;
class TVecPtr;

}  // namespace lumora
