#include "engine/commands/binding/wrapper.h"

#include <algorithm>
#include <utility>

namespace lumora {

void Wrapper::KeepPart(std::shared_ptr<Wrapper> part) {
    if (std::find(parts_.begin(), parts_.end(), part) != parts_.end()) return;
    parts_.push_back(std::move(part));
}

void Wrapper::Release() {
    const std::shared_ptr<void> kept_until_return = Unregister();
    exists = 0;
    for (const std::shared_ptr<Wrapper>& part : std::exchange(parts_, {})) part->Release();
    OnRelease();
}

}  // namespace lumora
