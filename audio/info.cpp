#include "audio/info.h"

#include "audio/sample.h"

namespace lumora::audio {

std::shared_ptr<TBassSample> TBassChannelInfo::GetSample() const {
    return TBassSample::_create(channelinfoPtr->sample);
}

}  // namespace lumora::audio
