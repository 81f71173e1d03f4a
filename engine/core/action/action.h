#pragma once

#include "engine/core/base/object.h"
#include "engine/core/base/ref.h"
#include "engine/core/base/registry.h"
#include "engine/core/base/store.h"

namespace lumora::engine {

class Entity;

/// The values of `Action::act`, with what `a`, `b` and `c` mean to each. Under any other number an
/// action idles until it is ended.
enum class ActionType {
    kFinished = 0,
    kMoveBy = 1,           ///< The way left, along the entity's own axes.
    kTurnBy = 2,           ///< The angles left.
    kDrift = 3,            ///< The world displacement of each update. Endless.
    kMoveTo = 4,           ///< A point in the world.
    kTurnTo = 5,           ///< World angles; they are not wrapped.
    kScaleTo = 6,          ///< A local scale.
    kFadeTo = 7,           ///< An alpha, in `a`.
    kColorTo = 8,          ///< A colour, from 0 to 255.
    kFollowPoint = 9,      ///< A point in the target's space; also takes its angles. Endless.
    kFollowDistance = 10,  ///< How far to stay from the target, in `a`, facing it. Endless.
    kInertia = 11,         ///< Where the entity last was; `rate` of its motion recurs. Endless.
};

/// The values of `Action::endact`.
enum class ActionEnd { kRunning = 0, kByItself = 1, kOnRequest = 2 };

/// Changes an entity by `rate` at every world update until less than that is left to do; the
/// remainder is not applied. Angles, scales and colours share the rate among their three parts.
///
/// An action is active, or waits in the chain of another, or is finished. It reaches
/// `finished_list` one update after its end, and stays there until it is freed.
class Action : public Object {
public:
    static Store<Action> store;
    static inline Registry<Action> action_list;  ///< The active ones, in the order they run.
    static inline Registry<Action> finished_list;

    /// The action finishes when `entity` or `followed` is freed.
    static Action* CreateAction(Entity& entity, int type, Entity* followed, float a, float b,
                                float c, float rate);
    /// Runs every active action once.
    static void Update();
    /// Finishes every action that is active or waiting.
    static void FinishAll();

    /// Makes `other` wait for this action, and for no other. Does nothing when that wait could not
    /// end: when either is on `finished_list`, or this one waits for `other`.
    void AppendAction(Action& other);
    /// The action makes one more step.
    void EndAction();
    /// The action makes no more steps.
    void Finish();
    /// Finishes the action, and destroys it if it is on `finished_list` already.
    void FreeAction();
    /// Nobody will free the action later, so it is destroyed as soon as it reaches `finished_list`.
    void Abandon() { abandoned_ = true; }

    int act = 0;  ///< An `ActionType`.
    Ref<Entity> ent;
    Ref<Entity> target;
    float rate = 0;
    float a = 0, b = 0, c = 0;
    Registry<Action> chained_list;  ///< Those that start when this one has finished.
    int endact = 0;                 ///< An `ActionEnd`.
    int lifetime = 0;               ///< The updates for which it has been active.

private:
    bool WaitsFor(const Action& other) const;
    void Retire();

    Ref<Action> predecessor_;  ///< The action in whose chain this one waits.
    bool abandoned_ = false;
};

inline Store<Action> Action::store;

}  // namespace lumora::engine
