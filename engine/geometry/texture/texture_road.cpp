#include "engine/geometry/texture/texture_road.h"

namespace lumora::engine {

TextureCut TextureRoad::FramesOf(int frame_width, int frame_height, int first_frame,
                                 int frame_count) const {
    const bool several = frame_count > 1;
    const bool cut = frames == Frames::kSeveralOfASize
                         ? several && (frame_width != 0 || frame_height != 0)
                         : several || (frame_width > 0 && frame_height > 0);
    return cut ? TextureCut::Frames(frame_width, frame_height, first_frame, frame_count, overrun)
               : TextureCut{};
}

}  // namespace lumora::engine
