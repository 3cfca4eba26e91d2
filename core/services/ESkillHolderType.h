#pragma once

// Under which holder around the player tank a skill's object is placed; stored as a number.
enum class ESkillHolderType { None = 0, PosFollow = 1, PosRotFollow = 2 };
