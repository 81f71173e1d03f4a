#pragma once

namespace lumora::platform {

/// Hears about the life of the OpenGL context for as long as it lives itself. An observer may have
/// static storage, and may be made or destroyed while a notice is going round.
class GraphicsObserver {
public:
    GraphicsObserver(const GraphicsObserver&) = delete;
    GraphicsObserver& operator=(const GraphicsObserver&) = delete;

    /// A new context has become current.
    virtual void OnContextCurrent() {}
    /// The frame is about to be shown or read: hand over any drawing that was held back.
    virtual void OnFlush() {}
    /// The context is still current but about to go: delete or forget every GL name.
    virtual void OnContextClosing() {}

    /// Gives `notice` to every observer, the newest first.
    static void NotifyAll(void (GraphicsObserver::*notice)());

protected:
    GraphicsObserver();
    virtual ~GraphicsObserver();

private:
    GraphicsObserver* older_;
};

}  // namespace lumora::platform
