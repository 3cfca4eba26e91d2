#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "CueList.h"

constexpr int kSampleRate = 22050;

// Makes the samples (-1..1, mono) of one clip; the same seed always gives the same clip.
std::vector<float> Synthesize(SoundKind kind, uint32_t seed);
