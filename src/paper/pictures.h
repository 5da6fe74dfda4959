// The teaching pictures the handouts draw: the same frames and painter as the teaching window's.
#pragma once

#include "teaching_window/scene.h"
#include "teaching_window/scene_painter.h"
#include "teaching_window/walkthrough.h"

namespace paper {
namespace pictures = teaching_window;
}  // namespace paper
