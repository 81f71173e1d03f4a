#include "audio/effects.h"

#include <utility>

#include "audio/call.h"
#include "platform/sound/effect.h"

namespace lumora::audio {

using sound::Effect;

std::shared_ptr<TBassFX> TBassFX::_create(int handle, int type) {
    auto effect = Wrap<TBassFX>(handle);
    if (effect) effect->fxType = type;
    return effect;
}

int TBassFX::Reset() {
    return Do(Find<Effect>(handle), [](Effect& effect) { effect.chorus().Reset(); });
}

std::shared_ptr<TBassFXType> TBassFX::GetParameters() {
    for (TBassFXFactory* factory = TBassFXFactory::head_; factory; factory = factory->_succ) {
        if (auto parameters = factory->FXForType(fxType)) return parameters;
    }
    return nullptr;
}

int TBassFX::SetParameters(const std::shared_ptr<TBassFXType>& parameters) {
    if (!parameters || !parameters->fxPtr) return Report(kErrorArgument);
    return Do(Find<Effect>(handle), [&](Effect& effect) {
        return effect.chorus().SetParameters(*static_cast<ChorusParameters*>(parameters->fxPtr));
    });
}

TBassFXFactory::TBassFXFactory() : _succ(std::exchange(head_, this)) {}

TBassFXFactory::~TBassFXFactory() {
    TBassFXFactory** link = &head_;
    while (*link != this) link = &(*link)->_succ;
    *link = _succ;
}

}  // namespace lumora::audio
