#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/models/pack.h"
#include "tests/models/test_model.h"

/// Every file holds the model's own x, y and z, with the corner order and the direction of v that
/// its format's exporters use. A reader that shows real files from outside shows these so too.
namespace lumora::test {

/// A node for each part, with bones and keys.
Bytes MakeB3DFile(const TestModel& model);

/// An object for each part, in model space, with the part's origin in its matrix. A part too large
/// for the format's 16-bit counts becomes several objects.
Bytes Make3DSFile(const TestModel& model);

/// Sets the length of the main chunk to that of a file that was cut or altered, which would
/// otherwise be refused at once.
Bytes With3DSLengthMended(Bytes file);

/// All parts as one mesh of at most 65,535 vertices, without materials. Frame f is named
/// "frame" + f and is moved by f along x. Positions are rounded to 1/255 of the model's size.
Bytes MakeMD2File(const TestModel& model, int frame_count = 1);

/// A frame for each part, nested like the parts, with global materials.
Bytes MakeXFile(const TestModel& model);

/// A vertex block for each part, in model space. `library` names the file of `MakeMtlFile`.
Bytes MakeObjFile(const TestModel& model, std::string_view library = "model.mtl");
Bytes MakeMtlFile(const TestModel& model);

struct ModelFile {
    std::string name;
    Bytes bytes;
};

/// The asymmetric model as "model.b3d", "model.3ds", "model.md2" (3 frames), "model.x", "model.obj"
/// and "model.mtl", and the skinned one as "skinned.b3d".
std::vector<ModelFile> SampleModelFiles();

}  // namespace lumora::test
