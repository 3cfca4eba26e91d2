#pragma once

namespace rs_test {

// The build folder, where tests write their pictures and scratch files.
const char* BinaryDir();
// The tests' source folder, which holds their fixtures.
const char* SourceDir();

}  // namespace rs_test
