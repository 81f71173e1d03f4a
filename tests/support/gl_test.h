#pragma once

#include <GL/glew.h>
#include <gtest/gtest.h>

#include "tests/support/frame.h"

namespace lumora::test {

/// Gives each test a small real window with every buffer, cleared to zero, and fails the test if it
/// leaves a GL error behind. The window is open before the members of a derived fixture are made
/// and closes after they are gone, so they may own GL names.
class GlTest : public testing::Test {
protected:
    static constexpr int kSize = 64;

    explicit GlTest(int width = kSize, int height = kSize);
    ~GlTest() override;
};

}  // namespace lumora::test
