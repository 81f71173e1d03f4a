#pragma once

namespace lumora::engine {

class Action;

/// Does one update's share of an action's work. False when there is none left to do.
bool StepAction(Action& action);

}  // namespace lumora::engine
