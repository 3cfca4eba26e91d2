#pragma once

// Where the enemies of one group come in around the tank.
enum class ESpawnType {
    RandomCircle = 0,
    CircleCenter = 1,
    CircleTop = 2,
    CircleBot = 3,
    FullRandom = 4,
    SquareTop = 5,
    SquareBot = 6,
    SquareLeft = 7,
    SquareRight = 8,
    Xpos = 9,
};
