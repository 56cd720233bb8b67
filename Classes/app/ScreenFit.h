#pragma once
// How content laid out for 800 x 1280 fits the player's screen. The design
// area always takes the frame's aspect ratio (so there are no borders);
// getScaleWH() is the factor that shrinks 800 x 1280 content to fit in it.
#include "engine/base/Geometry.h"

// The design resolution for a frame: height 1280 on narrow frames, width
// 800 on wide ones.
engine::Size designResolutionForFrame(const engine::Size& frame);
// The fit factor for a frame, at most 1.
float scaleWHForFrame(const engine::Size& frame);
// The fit factor for the current view's frame.
float getScaleWH();
