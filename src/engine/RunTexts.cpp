// The language texts of the run's pages and windows, in the current interface language.
#include "engine/RunTexts.h"

#include "shell/ShellState.h"

namespace RunTexts {

QString Pick(const char *ru, const char *en) {
  return QString::fromUtf8(Shell().NmJazik == 1 ? en : ru);
}

QString BukvyOtvetov() { return Pick("абвгдежзик", "abcdefghij"); }
QString LblNmWpr() { return Pick("Вопрос №", "Question №"); }
QString LblBally() { return Pick("Баллы", "Scores"); }
QString LblHelp() { return Pick("[?] Дополнительная информация", "[?] Additional information"); }
QString TxtBezOtveta() { return Pick("; Без ответа", "; Without the answer"); }
QString TxtOstalosVypolnit() { return Pick("; Осталось выполнить", "; It is necessary to execute"); }
QString TxtVyberiteOdinOtvet() { return Pick("Выберите один ответ:", "Choose one answer:"); }
QString TxtVyberiteNeskolkoOtvetov() { return Pick("Выберите несколько ответов:", "Choose a few answers:"); }
QString TxtNepravilnyjOtvet() { return Pick("Вы дали неправильный ответ", "You have given the wrong answer"); }
QString TxtIz() { return Pick(" из", " from"); }
QString TxtPrinyat() { return Pick("Принять", "Accept"); }
QString TxtSummaBallov() { return Pick("Сумма баллов:", "Sum of numbers:"); }

QString TxtOcenkaOtveta(int verdict) {
  switch (verdict) {
    case 0: return Pick("МОЛОДЕЦ!!!", "GOOD!!!");
    case 1: return Pick("Вы дали верный ответ на часть вопроса", "You have the correct answer to part of the question.");
    default: return Pick("Не ошибается тот, кто ни чего не делает", "Do not mistake the one who either do not do.");
  }
}

QString TxtIndexSluchainosti() { return Pick("Индекс случайности", "The index of randomness"); }
QString TxtIndikator() { return Pick("Индикатор верных ответов", "Indicator of the correct answers"); }
QString TxtRezultatyTestirovaniya() { return Pick("Результаты тестирования", "Results of testing"); }
QString TxtVremyaIsteklo() { return Pick("Ваше время истекло", "Your time has expired"); }
QString TxtVyborSposoba() { return Pick("Выбор способа тестирования", "Selecting the method of testing"); }
QString TxtVyNeOtvetili() { return Pick("Вы не ответили на вопрос №", "You have not answering question №"); }

}  // namespace RunTexts
