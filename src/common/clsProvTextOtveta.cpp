// One pupil's typed answers that wait for the teacher's mark, with what the marking needs
// to recompute the result: counts, percent, grade thresholds and, under points, points.
#include "common/clsProvTextOtveta.h"

#include <algorithm>

namespace {
// Before Start the lists have no elements, so each store is dropped: set the two counts, call
// Start, and only then add values.
template <typename T>
void Put(std::vector<T> &a, int i, const T &v) {
  if (i >= 0 && static_cast<size_t>(i) < a.size()) a[static_cast<size_t>(i)] = v;
}

template <typename T>
T Get(const std::vector<T> &a, int i) {
  // T() is what a missing entry reads as, a null QString or 0, so a caller cannot tell it from a
  // stored one of that value.
  return i >= 0 && static_cast<size_t>(i) < a.size() ? a[static_cast<size_t>(i)] : T();
}
}  // namespace

void clsProvTextOtveta::Start() {
  // KolVoprosov 3 makes 4 entries, 0 to 3. The clamp turns any negative count into 0 entries
  // instead of a huge unsigned size.
  const size_t answers = static_cast<size_t>(std::max(KolVoprosov, -1) + 1);
  // xKolOcenok 2 makes 4 thresholds, 0 to 3; -1 still makes one, and -2 or less none.
  const size_t thresholds = static_cast<size_t>(std::max(xKolOcenok, -2) + 2);
  // assign drops the old values, so a second Start empties the record. Changing a count later does
  // not resize the lists.
  Vopros_.assign(answers, QString());
  TextovyjOtvet_.assign(answers, QString());
  OtvetUchenika_.assign(answers, QString());
  Bally_.assign(answers, 0);
  ProcentOcenok_.assign(thresholds, 0);
  Provereno = false;
}

void clsProvTextOtveta::AddVopros(int i, const QString &text) { Put(Vopros_, i, text); }
QString clsProvTextOtveta::ListVopros(int i) const { return Get(Vopros_, i); }
void clsProvTextOtveta::AddTextovyjOtvet(int i, const QString &text) { Put(TextovyjOtvet_, i, text); }
QString clsProvTextOtveta::ListTextovyjOtvet(int i) const { return Get(TextovyjOtvet_, i); }
void clsProvTextOtveta::AddOtvetUchenika(int i, const QString &text) { Put(OtvetUchenika_, i, text); }
QString clsProvTextOtveta::ListOtvetUchenika(int i) const { return Get(OtvetUchenika_, i); }
void clsProvTextOtveta::AddProcentOcenok(int i, int percent) { Put(ProcentOcenok_, i, percent); }
int clsProvTextOtveta::ListProcentOcenok(int i) const { return Get(ProcentOcenok_, i); }
void clsProvTextOtveta::AddBally(int i, int points) { Put(Bally_, i, points); }
int clsProvTextOtveta::ListBally(int i) const { return Get(Bally_, i); }
