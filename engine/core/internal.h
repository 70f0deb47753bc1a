#pragma once
// Engine-internal links between the world, components and the routine scheduler.
#include <cstdint>

namespace eng {
class Component;
namespace detail {
void KillRoutinesOf(Component* host);
void KillAllRoutines();
void ResumeFrameRoutines();
void ResumeEndOfFrameRoutines();
void CompactRoutines();
int RunningRoutineCount();
double SecondsUntilRoutineWake(double poll);
}  // namespace detail
}  // namespace eng
