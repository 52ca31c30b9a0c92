// POSITION: an opaque place in a list or map, NULL past the last element.
#pragma once

struct VXPosition;
typedef VXPosition* POSITION;

// The place before the first entry of a map, as GetStartPosition gives it.
#define BEFORE_START_POSITION (reinterpret_cast<POSITION>(-1L))
