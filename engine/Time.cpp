/*
 * Forwards each time query and the one setter to the shared Runtime and keeps no state of its own,
 * so code that uses it need not include the runtime.
 */
#include "engine/Time.h"

#include "engine/Runtime.h"

namespace engine {

float Time::deltaTime() { return Runtime::Get().deltaTime(); }
float Time::unscaledDeltaTime() { return Runtime::Get().unscaledDeltaTime(); }
double Time::time() { return Runtime::Get().time(); }
double Time::unscaledTime() { return Runtime::Get().unscaledTime(); }
// Reads the same clock as unscaledTime().
double Time::realtimeSinceStartup() { return Runtime::Get().unscaledTime(); }
float Time::timeScale() { return Runtime::Get().timeScale(); }
void Time::SetTimeScale(float s) { Runtime::Get().SetTimeScale(s); }
float Time::fixedDeltaTime() { return Runtime::Get().fixedDelta(); }
long Time::frameCount() { return Runtime::Get().frameCount(); }

}  // namespace engine
