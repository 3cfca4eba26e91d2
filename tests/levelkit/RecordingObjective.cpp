/*
 * Registers the component in one source file, although several tests include its header.
 */
#include "RecordingObjective.h"

#include "platform/runtime/ComponentRegistry.h"

namespace levelkit_test {

RS_REGISTER_COMPONENT(RecordingObjective);

}  // namespace levelkit_test
