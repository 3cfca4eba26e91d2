#pragma once

// The avatar's faces in the run's speech bubble.
enum class EtagEmoji { Nomal = 0, Smile = 1, Happy = 2, Sad = 3, Suprise = 4 };
