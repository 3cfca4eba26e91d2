#pragma once

namespace rs {

// Fast takes the shortest way to the end rotation; FastBeyond360 turns through the Euler angles
// as given, so 720 degrees is two full turns.
enum class RotateMode { Fast, FastBeyond360 };

}  // namespace rs
