/*
 * Registers the RecordingPerk component once, in a source file of its own.
 */
#include "ProgressionFixture.h"
#include "platform/runtime/ComponentRegistry.h"

namespace progression_test {

RS_REGISTER_COMPONENT(RecordingPerk);

}  // namespace progression_test
