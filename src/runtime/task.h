#pragma once

#include "runtime/task_of.h"

// The story game's tasks and deferred calls.
class Task : public runtime::TaskOf<Task> {
  public:
    using TaskOf::TaskOf;
};

namespace Corvane::Quorbit {

// The platform layer's own copy: the same behaviour on hosts of its own.
class Task : public runtime::TaskOf<Task> {
  public:
    using TaskOf::TaskOf;
};

}  // namespace Corvane::Quorbit
