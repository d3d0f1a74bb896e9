// The exam sheet: puts the choice questions (part A) before the others (part B) and
// draws the sheet with a column of answer cells per part A question and a row per part
// B question.
#pragma once
#include <QImage>

namespace EGESelVoprosM {
void DrawAnswerSheet();
// Part A: a choice question with at least two answers of which not all are correct.
bool IsPartA(int question);
// The 13 x 13 cross drawn into a marked cell.
const QImage &Cross();
}
