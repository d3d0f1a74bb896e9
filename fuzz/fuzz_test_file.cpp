// Feeds arbitrary bytes to the test-file reader, then checks and rewrites what it read:
// nothing may crash, read out of bounds or grow without limit.
#include <cstddef>
#include <cstdint>

#include "model/OpenTestM.h"
#include "model/ProverkaTestaM.h"
#include "model/SaveTestM.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray content = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  OpenTest test;
  OpenTestM::ReadFailure failure;
  // Members of a collection are looked for in a folder that does not exist.
  if (OpenTestM::ReadTestFile(content, QStringLiteral("/nonexistent-brivel-fuzz/test.brv"), test, &failure) != 0) return 0;
  TheTest() = std::move(test);
  ProverkaTestaM::ProverkaTesta(0);
  const QByteArray written = SaveTestM::TestFileContent(TheTest());
  OpenTest again;
  OpenTestM::ReadTestFile(written, QStringLiteral("/nonexistent-brivel-fuzz/test.brv"), again, &failure);
  return 0;
}
