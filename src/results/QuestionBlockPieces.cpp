// What the blocks showing a question with its answers share: header, points, the texts
// in their display coding, answer letters, the sides of a matching pair, marks and kinds.
#include "results/QuestionBlockPieces.h"

#include <algorithm>

#include "app/EngineState.h"
#include "app/LanguageTexts.h"
#include "app/ModelState.h"
#include "app/PageSkeleton.h"
#include "app/QuestionKind.h"
#include "engine/RunTexts.h"
#include "engine/WOPROSM.h"
#include "platform/NumberText.h"

namespace QuestionBlockPieces {

// Reduces the program's question kinds to the five that the blocks draw differently. The type of
// the whole test counts too, not only the question.
Kind KindOf(const clsTest &q) {
  switch (::KindOf(q, TheTest().TypTesta)) {
    case QuestionKind::SingleChoice:
    case QuestionKind::MultipleChoice: return Kind::Choice;
    case QuestionKind::Alternatives: return Kind::Alternatives;
    case QuestionKind::Ordering: return Kind::Ordering;
    case QuestionKind::Matching: return Kind::Matching;
    // Typed and unknown kinds leave the switch and share the return below.
    case QuestionKind::Typed:
    case QuestionKind::Unknown: break;
  }
  return Kind::Typed;
}

// CountOtvetov serves as the highest index, not as a number of answers: 3 means positions 0 to 3.
// Values outside are pulled in, so -1 gives 0 and 12 gives 9.
int Last(const clsTest &q) { return std::clamp(q.CountOtvetov, 0, 9); }

int RunQuestionIndex(int n) {
  const std::vector<int> &list = Engine().SpisokVoprosov;
  // Slot 0 of the list is not a run position, so a list of 11 entries covers positions 1 to 10.
  return n >= 1 && static_cast<size_t>(n) < list.size() ? list[static_cast<size_t>(n)] : 0;
}

// Returns a reference to the test's own question, so a change made through it is a change to the
// test.
clsTest &AtRunPosition(int n) { return TheTest().Vopros(RunQuestionIndex(n)); }

QString Header(int number) {
  const MainWindowTexts &f = Txt().frmForma;
  QString h;
  // A negative KWpr marks a test split into tickets. Tickets are counted from 0 and shown from 1.
  if (TheTest().KWpr < 0) h = f.lblNmBilet + QString::number(Engine().NomerBileta + 1) + QStringLiteral("; ");
  return h + f.lblNmWpr + QString::number(number);
}

QString Points(const clsTest &q) {
  const OpenTest &t = TheTest();
  if (t.TipOcenok != GradeType::Points || t.ShowBally != 1) return QString();
  // Signed puts a blank before a positive number, so none is written after the colon.
  return QStringLiteral(" (") + Txt().frmForma.lblBally + QStringLiteral(":") + NumberText::Signed(q.Bally) + QStringLiteral(")");
}

QString QuestionText(const clsTest &q) { return RunTexts::CodedWithMedia(q.Vopros, QStringLiteral("0")); }

QString Answer(const clsTest &q, int a) { return RunTexts::Coded(q.ListOtvety(a)); }
// The side is cut from the stored text first and coded afterwards, so the separator is looked for
// in uncoded text.
QString Left(const clsTest &q, int a) { return RunTexts::Coded(WOPROSM::LeftSide(q.ListOtvety(a))); }
QString Right(const clsTest &q, int a) { return RunTexts::Coded(WOPROSM::RightSide(q.ListOtvety(a))); }

// A position past the letters of the language gives an empty text.
QString Letter(int position) { return Txt().BukvyOtvetov.mid(position, 1); }

int AnswerOfLetter(const clsTest &q, QChar c, int column) {
  const qsizetype p = c.isNull() ? -1 : Txt().BukvyOtvetov.indexOf(c);
  // A letter of the alphabet that lies beyond this question's last position counts as no answer.
  if (p < 0 || p > Last(q)) return -1;
  // Turns the display position into the stored answer's index: the third letter (p = 2) in the
  // right column reads entry 10 + 2 = 12.
  return q.ListIndexOtvetov(column + static_cast<int>(p));
}

QChar LetterAt(const QString &answer, qsizetype index) {
  return index >= 0 && index < answer.size() ? answer.at(index) : QChar();
}

QString Plain(QChar c) { return c.isNull() ? QString() : QString(c); }

// Pairs 1 to 9 take two characters each, so their letters stand at 1, 3, ... 17. Pair 10 has a
// two-digit number at 18 and 19, which moves its letter to 20, where the formula would give 19.
QChar PairLetter(const QString &answer, int pair) { return LetterAt(answer, pair <= 9 ? 2 * pair - 1 : 20); }

// The row and cell stay open for the caller to go on with. The quote that ends the picture's
// address comes with the file name, so the size attributes can follow.
QString Mark(bool right) {
  return QStringLiteral("<tr><td valign='top'><img border=0 src='") + PageSkeleton::StyleUrl() +
         (right ? QStringLiteral("Galochka_green.png'") : QStringLiteral("Galochka_red.png'")) + Engine().CheckImgSizeAttrs +
         QStringLiteral(">");
}

// The empty cell gets the same size attributes as the picture, which keeps rows with and without a
// mark aligned.
QString NoMark() { return QStringLiteral("<tr><td") + Engine().CheckImgSizeAttrs + QStringLiteral(">"); }

QString Or(bool russian) { return russian ? QStringLiteral("ИЛИ ") : QStringLiteral("OR "); }

// Goes through the text once, so the ampersands it writes are not replaced again. Quotes stay as
// they are: the result belongs between tags, not inside an attribute value.
QString PupilText(const QString &text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    if (c == u'<') out += QStringLiteral("&lt;");
    else if (c == u'>') out += QStringLiteral("&gt;");
    else if (c == u'&') out += QStringLiteral("&amp;");
    else out += c;
  }
  return out;
}

// The null letter gives an empty text, as Plain does.
QString PupilText(QChar c) { return PupilText(Plain(c)); }

// Closes a head that the caller must have opened.
QString SheetHead(int px) {
  const OpenTest &t = TheTest();
  return QStringLiteral("<style type='text/css'>.name{font-family:Times New Roman; FONT-SIZE:") + QString::number(px + 8) +
         QStringLiteral(
             "px;  color:#004080; text-decoration:none;} .vopros{color:#004080; text-decoration:none; "
             "font-size:") +
         QString::number(px) + QStringLiteral("px; font-family:Times New Roman;}</style><base href='") +
         PageSkeleton::FolderUrl(t.TestFolder) + QStringLiteral("'><title>") + t.NameTest + QStringLiteral("</title></head>");
}

// Leaves the table and its cell open; the caller adds to the title and closes them.
QString SheetTitleCell() { return QStringLiteral("<table width='100%'><td align='center' class='name'>") + TheTest().NameTest; }

}  // namespace QuestionBlockPieces
