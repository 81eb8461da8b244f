/*
 * Looks the display up in the state of the current scene.
 */
#include "engine/world/display.h"

#include "engine/scene/scene.h"

namespace pallidora {

Display& Display::Current() { return Scene::Current().State<Display>(); }

}  // namespace pallidora
