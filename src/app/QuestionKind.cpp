// How a question takes its answer, judged from its fields: the kind number that test files
// store in PerestanovkaOtvetov, the count of its answers and the count of right ones.
#include "app/QuestionKind.h"

#include <algorithm>

#include "app/ModelState.h"

QuestionKind KindOf(const clsTest &q, int typTesta) { return KindOf(q, typTesta, q.CountOtvetov); }

QuestionKind KindOf(const clsTest &q, int typTesta, int lastAnswer) {
  switch (q.PerestanovkaOtvetov) {
    case KindNumber::Choice:
      if (lastAnswer <= 0) return QuestionKind::Typed;
      if (lastAnswer == q.CountVerOtvetov - 1) return QuestionKind::Alternatives;
      return q.CountVerOtvetov == 1 || TestType::IsPsychological(typTesta) ? QuestionKind::SingleChoice
                                                                           : QuestionKind::MultipleChoice;
    case KindNumber::Ordering: return QuestionKind::Ordering;
    case KindNumber::Matching: return QuestionKind::Matching;
    default: return QuestionKind::Unknown;
  }
}

void RecountAsRead(clsTest &q, int typTesta) {
  const int last = std::clamp(q.CountOtvetov, 0, 9);
  if (last == 0) q.TextovyjOtvet = q.ListOtvety(0);
  if (typTesta != TestType::Training) {
    q.CountVerOtvetov = 0;
    return;
  }
  if (last == 0) {
    q.CountVerOtvetov = 1;
    return;
  }
  if (q.PerestanovkaOtvetov != KindNumber::Choice) {
    q.CountVerOtvetov = last + 1;
    return;
  }
  q.CountVerOtvetov = 0;
  for (int i = 0; i <= last; ++i)
    if (q.ListNomeraOtvetov(i) >= 1) ++q.CountVerOtvetov;
}
