// The page of all questions beside the exam sheet: part A questions with their numbered
// answers, then part B questions with their lists.
#pragma once

namespace EGEShowM {
void ShowAllQuestionsPage();
}
