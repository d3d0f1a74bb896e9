// What the blocks showing a question with its answers share: header, points, the texts
// in their display coding, answer letters, the sides of a matching pair, marks and kinds.
#pragma once
#include <QChar>
#include <QString>

class clsTest;

namespace QuestionBlockPieces {
enum class Kind { Choice, Typed, Alternatives, Ordering, Matching };
// Choice: several answers, not all correct; Typed: a single answer (and any kind the
// program does not know); Alternatives: every answer correct, accepted spellings.
Kind KindOf(const clsTest &q);
// The highest display position of q, 0 to 9.
int Last(const clsTest &q);
// The question number at run position `n`, 0 for a position outside the run.
int RunQuestionIndex(int n);
// The question at run position `n`; a scratch question for a position outside the run.
clsTest &AtRunPosition(int n);

// "[Билет №T; ]Вопрос №N", the ticket of the run while the test is split into tickets.
QString Header(int number);
// " (Баллы: 5)" under point grading when points are shown, else empty.
QString Points(const clsTest &q);
// The question text in its display coding, media tags as players that wait for a click.
QString QuestionText(const clsTest &q);
// Answer `a` in its display coding; the sides of a matching answer "left==right".
QString Answer(const clsTest &q, int a);
QString Left(const clsTest &q, int a);
QString Right(const clsTest &q, int a);
// The letter of display position i.
QString Letter(int position);
// The answer shown at the display position of letter `c` in the column starting at
// `column` (0, or 10 for the right column of a matching); -1 when `c` names no answer
// of q.
int AnswerOfLetter(const clsTest &q, QChar c, int column);
// The letter given for pair `pair` (1 to 10) of a matching answer written as pair
// numbers and letters ("1а2в...10б"); null when the answer is too short.
QChar PairLetter(const QString &answer, int pair);
// The letter at `index` of `answer`, null past its end.
QChar LetterAt(const QString &answer, qsizetype index);
// The letter as text; empty for the null letter.
QString Plain(QChar c);

// The start of a row with a green (right) or red (wrong) check mark, and without one.
QString Mark(bool right);
QString NoMark();
// "ИЛИ " or "OR " before an accepted spelling.
QString Or(bool russian);
// Text a pupil typed, made safe to stand in a page.
QString PupilText(const QString &text);
QString PupilText(QChar c);

// The style, base and title of the answer sheet and the printable test for the question
// font `px`, closing the head, and the start of the title cell of their first table.
QString SheetHead(int px);
QString SheetTitleCell();
}
