/*
 * Marks the wave cleared and pays out its credits and score.
 */
#include "progression/Wave.h"

#include "core/framework/GameControl.h"

namespace Corvex {

void Wave::Completed() {
    cleared = true;
    GameControl::GainCredits(creditGain);
    GameControl::GainScore(scoreGain);
}

}  // namespace Corvex
