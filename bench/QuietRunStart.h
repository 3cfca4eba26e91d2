#pragma once

#include "run/request/InGameControler.h"
#include "run/waves/SpawnControler.h"
#include "skills/offer/SelectSkillControler.h"

namespace bench_support {

// Leaves a freshly loaded run scene fighting at once: no level-up waits, the opening pick's popup
// and routines are stopped, and the director counts a fight as running.
inline void SkipTheOpening(SelectSkillControler& offer, InGameControler& run, SpawnControler& director) {
    run.LevelAvariable = 0;
    offer.StopAllRoutines();
    offer.ClosePopup();
    director.IsEndWave = false;
}

}  // namespace bench_support
