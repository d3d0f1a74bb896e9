// What every generated page shares: the prologue that opens its head, the form in which
// folders stand in a page, and the font sizes that the text-size setting selects.
#pragma once
#include <QString>

// The ids of the pages (TekStranica), from which the refresh rebuilds the page on screen.
namespace PageId {
constexpr int None = -1;
constexpr int Parameters = 1;
constexpr int Question = 2;
constexpr int QuestionChoice = 3;
constexpr int TicketChoice = 4;
constexpr int OneQuestion = 5;
constexpr int ExamSheet = 9;
constexpr int Home = 13;
constexpr int Institutions = 14;
constexpr int Feedback = 51;
constexpr int ExtraInfo = 52;
constexpr int ModeChoice = 53;
constexpr int Completed = 54;
constexpr int Comment = 55;
constexpr int CollectionNotReady = 56;
constexpr int NotReady = 57;
constexpr int Loading = 58;
constexpr int EndOfRun = 999;
}  // namespace PageId

namespace PageSkeleton {
// The fixed text of frmForma.txtHTML: the document head up to the title and the script
// that cancels key code 78, lines separated by CR LF. It leaves the head open.
const QString &Prologue();
// A folder as the pages write it in "<base href='...'>" and in style rules: its file URL
// with the trailing "/", characters that would end an attribute or a CSS url() escaped.
// The empty folder stays empty.
QString FolderUrl(const QString &folder);
// The skin folder, Shell().StylePath, as FolderUrl gives it.
QString StyleUrl();
// The rule of a language-bound picture button 42 pixels high: " .<name>{background-image:
// url(<KodJazika>_<name>1.png); padding:0px; width:<width>px; height:42px;}", the picture
// relative to the page's base, the skin folder.
QString LanguageButtonRule(const QString &name, int width);
// The question font size in pixels for `fontSize`: 32, 43, 64, 100 for 1 to 4, and
// `otherwise` for any other value.
int QuestionFontPx(int fontSize, int otherwise);
// The end page's link that records the pupil's result ("srez"), a picture button.
QString SaveResultLink();
}
