// Writes a small test of every question kind through the program's own test-file
// writer, for looking at its pages in the real program: make_sample_test <file.brv>.
#include <QCoreApplication>

#include "ClassTests.h"

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  if (argc < 2) return 2;
  return ClassTests::Save(ClassTests::Mixed(), QString::fromLocal8Bit(argv[1]));
}
