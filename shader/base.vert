// The vertex stage of every Kelvane shader: the plain fixed-function transform.
//
// The sprite that carries the shader is larger than the view, so a fragment shader finds its place
// on the screen from gl_FragCoord and "resolution", not from the texture coordinates.

void main() {
    gl_Position = ftransform();
    gl_TexCoord[0] = gl_MultiTexCoord0;
    gl_FrontColor = gl_Color;
}
