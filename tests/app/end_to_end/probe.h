#pragma once

// A shader that paints what it is given, and the ways to read a screenshot of it at 1280 by 720.

#include <vector>

#include "tests/support/frame.h"

namespace kelvane::probe {

/// Like a user's first shader, it has no version line.
extern const char* const kShader;

/// The middle of the columns that are at full level in row 0 of "iChannel0"; -1 without any.
int LoudestColumn(const lumora::test::Frame& frame);
/// What "time" was.
double Seconds(const lumora::test::Frame& frame);
/// Whether "resolution" is the size of the frame, and the shader covers all of it.
bool FillsTheFrame(const lumora::test::Frame& frame);

/// The note bars that are white, counted from 0.
std::vector<int> WhiteBars(const lumora::test::Frame& frame);
/// How far the level meter reaches from the centre, in the `direction` -1 or 1.
int MeterReach(const lumora::test::Frame& frame, int direction);

struct VisibleOverlays {
    bool strip = false;
    bool bars = false;
    bool circles = false;
    bool meter = false;

    friend bool operator==(const VisibleOverlays&, const VisibleOverlays&) = default;
};
VisibleOverlays Overlays(const lumora::test::Frame& frame);

}  // namespace kelvane::probe
