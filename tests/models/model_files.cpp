#include "tests/models/model_files.h"

namespace lumora::test {

std::vector<ModelFile> SampleModelFiles() {
    const TestModel model = AsymmetricModel();
    return {{"model.b3d", MakeB3DFile(model)},           {"model.3ds", Make3DSFile(model)},
            {"model.md2", MakeMD2File(model, 3)},        {"model.x", MakeXFile(model)},
            {"model.obj", MakeObjFile(model)},           {"model.mtl", MakeMtlFile(model)},
            {"skinned.b3d", MakeB3DFile(SkinnedModel())}};
}

}  // namespace lumora::test
