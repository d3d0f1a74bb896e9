// Loads a collection's member: a fresh random sample of the member's questions, in the
// member's order, into the next records of the collection.
#include "model/AddInSbornikM.h"

#include <algorithm>
#include <vector>

#include "app/ShellState.h"
#include "common/RandomSequence.h"
#include "model/TestFileReader.h"

namespace AddInSbornikM {

bool IsMemberName(const QString &name) {
  return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\');
}

int AddInSbornik(const QString &path, OpenTest &test) {
  TestFileReader r;
  if (int code = r.Open(path)) return code;
  r.Skip(4);
  int n = 0;
  r.Number(n);
  n = Bounded(n, 0, TestFileLimits::kMaxQuestions);
  r.Skip(3);
  r.ReadKey();
  r.Skip(3);

  // A member with fewer questions than asked gives all it has.
  const int take = std::min(std::max(test.KWprIzFila, 0), n);
  std::vector<char> marked(static_cast<size_t>(n) + 1, 0);
  RandomSequence::ReseedFromClock();
  for (int i = 0; i < take; ++i) {
    int q;
    do {
      q = std::min(RandomSequence::Draw(1, n), n);
    } while (marked[static_cast<size_t>(q)]);
    marked[static_cast<size_t>(q)] = 1;
  }

  int &loaded = Shell().FormMode;
  int done = 0;
  for (int q = 1; q <= n && done < take; ++q) {
    if (!marked[static_cast<size_t>(q)]) {
      r.SkipQuestion();
      continue;
    }
    clsTest record;
    r.Question(record, true);
    ++loaded;
    ++done;
    if (loaded >= 1 && loaded <= test.KolVoprosov) {
      if (static_cast<size_t>(loaded) >= test.Voprosy.size()) test.Voprosy.resize(static_cast<size_t>(loaded) + 1);
      test.Voprosy[static_cast<size_t>(loaded)] = std::move(record);
    }
  }
  return 0;
}

int AddInSbornik(const QString &path) { return AddInSbornik(path, TheTest()); }

}  // namespace AddInSbornikM
