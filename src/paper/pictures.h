// The teaching pictures the handouts draw: the same frames and painter as the teaching window's.
#pragma once

#include "scene/scene.h"
#include "scene/scene_painter.h"
#include "scene/walkthrough.h"

namespace paper {
namespace pictures = scene;
}  // namespace paper
