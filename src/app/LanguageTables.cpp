// The two language tables: every text of the interface in Russian and in English, side by
// side, written into the language texts and the menu captions in one fixed order.
#include "app/LanguageTexts.h"
#include "app/ShellState.h"

namespace {

// Writes one table: `en` false the Russian texts, true the English ones.
void WriteTable(bool en) {
  // The reference is to the single instance behind Txt(), so each assignment below is seen at once
  // by code that reads Txt() afterwards. Strings copied out earlier, such as captions already set
  // in windows, stay in the old language until they are applied again.
  LanguageTexts &t = Txt();
  // An alias into the same object, not a copy. LanguageWindows::ApplyMainWindowTexts reads this
  // part together with NameProgi, so it has to run after the table is written, or the main window
  // gets the previous texts.
  MainWindowTexts &f = t.frmForma;
  // Menu captions live in the shell state, apart from the language texts. One pass of this
  // function therefore updates two stores, and a caption added to only one of them does not appear
  // in the other.
  auto &menu = Shell().MenuBar;
  // Takes both languages in one call and stores just one of them, so a text cannot be given in
  // Russian and forgotten in English, which would leave the old language in place after a switch.
  // fromUtf16 gets no length and reads up to the terminating zero, so a text cannot contain a zero
  // character.
  auto T = [en](QString &field, const char16_t *ru, const char16_t *english) { field = QString::fromUtf16(en ? english : ru); };
  // Same choice as T, but the target is addressed by menu record and item position, both from 0.
  // The record and item must already exist, since nothing here adds any. M(0, 3, ...) writes the
  // fourth caption of the first record, whatever command sits there, so these numbers must follow
  // the layout of the menus.
  auto M = [en, &menu](int record, int item, const char16_t *ru, const char16_t *english) {
    menu[static_cast<size_t>(record)].Caption[static_cast<size_t>(item)] = QString::fromUtf16(en ? english : ru);
  };
  // Fills five consecutive captions with numbers that start at 1 while the items start at
  // firstItem. With firstItem 7, item 7 reads "Font size №1" and item 11 reads "Font size №5". The
  // five numbers shown are 1 to 5, whereas EngineState::FontSize counts from 0 to 4.
  auto FontSizes = [en, &menu](int record, int firstItem) {
    // The record needs at least firstItem + 5 captions. The counter is a size_t so that it adds to
    // the converted firstItem without mixing signed and unsigned values.
    for (size_t k = 0; k < 5; ++k)
      menu[static_cast<size_t>(record)].Caption[static_cast<size_t>(firstItem) + k] =
          (en ? QStringLiteral("Font size №") : QStringLiteral("Размер шрифта №")) + QString::number(k + 1);
  };

  // The main window's controls up to the timer.
  T(f.picClose, u"Закрыть", u"Close");
  // The texts of frmForma are only stored here; whether one becomes a tooltip, a caption or a list
  // item is decided by the window that applies it.
  T(f.picMini, u"Свернуть", u"Turn");
  T(f.kRezultat, u"Результат", u"Result");
  T(f.picNazadDalee[0], u"Назад", u"Back");
  T(f.picNazadDalee[1], u"Дальше", u"Next");
  // The question-kind list is placed after this label, so a longer or shorter wording moves the
  // list when the texts are applied.
  T(f.WrOt, u"Варианты ответа:", u"Variants of answer:");
  T(f.lblNmWpr, u"Вопрос №", u"Question №");
  T(f.lblBally, u"Баллы", u"Scores");
  T(f.picTimer, u"Время", u"Time");
  // The three kinds must keep the same positions in both languages: the list is refilled on a
  // switch but keeps its selection, so a different order would show another kind as selected.
  T(f.selTypVoprosa[0], u"Выбор / ввод одного или нескольких ответов", u"Select / input one or several answers");
  T(f.selTypVoprosa[1], u"Перестановка ответов", u"Rearrange answers");
  // The «==» is something the user types, so it is identical in both languages and must not be
  // translated.
  T(f.selTypVoprosa[2], u"Подобрать смысловую пару (между частями ответа ставьте «==»)",
    u"Choose a pair of meaning (between parts of the answer insert «==»)");

  T(f.picObuchenie, u"Обучение", u"Training");
  T(f.usrVyborVoprosa, u"Выбор вопроса", u"Selection question");
  T(f.lblHelp, u"[?] Дополнительная информация", u"[?] Additional information");
  // The index is the number of the toolbar button. All eleven entries, 0 to 10, are written, so
  // none keeps its tooltip from the other language.
  T(f.picToolK[0], u"Создать", u"New");
  T(f.picToolK[1], u"Открыть", u"Open");
  T(f.picToolK[2], u"Сохранить", u"Save");
  T(f.picToolK[3], u"Параметры теста", u"Parameters of test");
  T(f.picToolK[4], u"Вырезать", u"Cut");
  T(f.picToolK[5], u"Копировать", u"Copy");
  T(f.picToolK[6], u"Вставить", u"Paste");
  T(f.picToolK[7], u"Добавить вопрос", u"Add question");
  T(f.picToolK[8], u"Просмотр вопроса", u"View question");
  T(f.picToolK[9], u"Для спонсоров", u"For sponsors");
  // Button 10 differs by language in its picture as well as its tooltip; the picture is painted
  // separately through LanguageWindows::PaintHelpToolButton.
  T(f.picToolK[10], u"Группа «Вконтакте»", u"Group on Facebook");
  T(f.lblNmBilet, u"Билет №", u"Ticket №");

  // The title numbers agree with the first five menu records filled below: title 0 belongs to
  // record 0 (File), title 4 to record 4 (Help). Reordering titles alone would put them over the
  // wrong menus.
  T(f.usrMenu[0], u"Файл", u"File");
  T(f.usrMenu[1], u"Тест", u"Test");
  T(f.usrMenu[2], u"Правка", u"Edit");
  T(f.usrMenu[3], u"Настройки", u"Settings");
  T(f.usrMenu[4], u"Справка", u"Help");

  // File menu.
  M(0, 0, u"Создать", u"New");
  M(0, 1, u"Открыть", u"Open");
  M(0, 2, u"Изменить", u"Change");
  // TxtTestNeGotov quotes this caption in both languages, so a new wording here has to be repeated
  // there.
  M(0, 3, u"Сохранить", u"Save");
  M(0, 4, u"Сохранить как...", u"Save as...");
  // Item 5 is passed over, as are 9, 11 and 14 further down. Those entries keep whatever caption
  // they already have, and the gaps must stay: renumbering would shift later captions onto other
  // commands.
  M(0, 6, u"Создать результат", u"New results");
  M(0, 7, u"Открыть результат", u"Open results");
  M(0, 8, u"Пройденные тесты", u"Passed Tests");
  M(0, 10, u"Просмотр вопроса", u"View question");
  M(0, 12, u"Открыть последний тест", u"Open final test");
  M(0, 13, u"Сборник учебных вопросов", u"Collection of educational issues");
  M(0, 15, u"Выход", u"Exit");
  // Test menu.
  M(1, 0, u"Параметры теста", u"Parameters of test");
  // This record is filled from 0 to 19 without a gap. Inserting a command in the middle means
  // renumbering every later line here as well as the menu itself.
  M(1, 1, u"Поиск не завершённого", u"Search not completed");
  M(1, 2, u"Поиск вопросов и ответов", u"Search questions and replies");
  M(1, 3, u"Выбор вопроса", u"Select of a question");
  M(1, 4, u"Добавить вопрос", u"Add question");
  M(1, 5, u"Удалить вопрос", u"Remove a question");
  M(1, 6, u"Удалить вопросы по типу", u"Remove type questions");
  M(1, 7, u"Копировать вопрос", u"Copy a question");
  M(1, 8, u"Копировать несколько вопросов", u"Copy some questions");
  M(1, 9, u"Копировать все вопросы", u"Copy all questions");
  M(1, 10, u"Распечатать", u"Print");
  M(1, 11, u"Добавить тест", u"Add test");
  M(1, 12, u"Быстрая загрузка вопросов и ответов", u"Fast loading of questions and answers");
  M(1, 13, u"Быстрая загрузка одиночных ответов", u"Fast loading only answers");
  M(1, 14, u"Редактировать все вопросы", u"To edit all questions");
  M(1, 15, u"Показать весь тест", u"To show all the test");
  M(1, 16, u"Разделить тест на билет", u"To divide the test into the tickets");
  M(1, 17, u"Замена параметров в файлах", u"Replace the parameters in the files");
  M(1, 18, u"Копировать ответы во все вопросы", u"Copy the answers to all questions");
  M(1, 19, u"Копировать баллы во все вопросы", u"Copy points to all questions");
  // Edit menu.
  M(2, 0, u"Знак не равенства <>", u"Mark not equality <>");
  M(2, 1, u"Кодировать текст в тэги", u"Code the text in tags");
  M(2, 2, u"Поднять текст", u"Lift the text");
  M(2, 3, u"Опустить текст", u"Omit the text");
  M(2, 4, u"Добавить картинку", u"Add picture");
  M(2, 5, u"Добавить видео файл", u"Add video file");
  M(2, 6, u"Добавить аудио файл", u"Add audio file");
  M(2, 7, u"Поиск файла", u"Search of a file");
  M(2, 8, u"Ввод баллов", u"Input of numbers");
  // Settings menu.
  M(3, 0, u"Опции", u"Options");
  M(3, 1, u"Открыть", u"Open");
  M(3, 2, u"Сохранить", u"Save");
  // Both arguments are the same on purpose of the result: each language is listed under its own
  // name, so a user can find it whichever language is active. The next item works the same way.
  M(3, 4, u"Русский язык", u"Русский язык");
  M(3, 5, u"English", u"English");
  // Covers items 7 to 11 of this record; item 6 is left untouched, like item 3 above.
  FontSizes(3, 7);
  // Help menu; item 0 is the start-up's.
  M(4, 1, u"Группа «Вконтакте»", u"Group on Facebook");
  M(4, 2, u"Вызов справки", u"Call of help");
  M(4, 3, u"О программе", u"About program");
  // Outcome editor: only its own item; the switch copies the rest.
  M(5, 9, u"Просмотр результата", u"View result");
  // Edit context menu.
  M(7, 0, u"Вырезать", u"Cut");
  M(7, 1, u"Копировать", u"Copy");
  M(7, 2, u"Вставить", u"Paste");
  M(7, 3, u"Удалить", u"Delete");
  M(7, 4, u"Выделить всё", u"Select all");
  // Results viewer.
  M(8, 0, u"Введите пароль", u"Enter password");
  M(8, 1, u"Добавить результат", u"Add a result");
  M(8, 2, u"Изменить результаты", u"The change results");
  M(8, 3, u"Добавить фамилии", u"Add a family");
  M(8, 4, u"Сохранить", u"Save");
  M(8, 5, u"Сохранить как...", u"Save as ...");
  M(8, 6, u"Сохранить в HTML", u"Save to HTML");
  M(8, 7, u"Сохранить в Excel", u"Save to Excel");
  // Item 8 is skipped, so Exit stays at position 9.
  M(8, 9, u"Выход", u"Exit");
  // Testing window.
  FontSizes(9, 0);
  // The font sizes have just taken items 0 to 4. Items 5 and 7 receive no text, which leaves
  // Refresh screen at 6 and Close at 8.
  M(9, 6, u"Обновить экран", u"Refresh screen");
  M(9, 8, u"Закрыть", u"Close");

  // The global texts.
  T(t.NameProgi, u"Бривель", u"Brivel");
  T(t.TxtIndikator, u"Индикатор верных ответов", u"Indicator of the correct answers");
  T(t.TxtFajlUzheOtkryt, u"Этот файл уже открыт.", u"This file is already open.");
  T(t.TxtVvodOtveta, u"Ввод ответа:", u"Set of the answer:");
  // Indexed by test type, so the position is the meaning: type 1 collects points and type 3
  // collects letters. Sorting these lines by wording would mislabel tests.
  T(t.TxtTypTesta[0], u"Учебный тест", u"The educational test");
  T(t.TxtTypTesta[1], u"Психологический тест (набор баллов)", u"Psychological test (a set points)");
  T(t.TxtTypTesta[2], u"Сборник учебных вопросов", u"Collection of educational test");
  T(t.TxtTypTesta[3], u"Психологический тест (набор букв)", u"Psychological test (a set letters)");
  T(t.TxtVoprosyNaugad, u"Показывать вопросы в случайном порядке", u"To show questions in the casual order");
  T(t.TxtVyborSposoba, u"Выбор способа тестирования", u"Selecting the method of testing");
  T(t.TxtEkzamen, u"Экзамен", u"Examination");
  T(t.TxtVyborRezhimaUchashchimsya, u"Выбор режима учащимся", u"Selecting students");
  T(t.TxtIzuchenie, u"Изучение", u"Study");
  T(t.TxtTipUchrezhdeniya, u"Тип учреждения:", u"Type of establishment:");
  // Indexed by institution type, 0 to 5. A new type needs a larger array in LanguageTexts as well
  // as a line here.
  T(t.TxtTypShkoly[0], u"Средняя школа", u"High school");
  T(t.TxtTypShkoly[1], u"ПТУ", u"Vocational school");
  T(t.TxtTypShkoly[2], u"ВУЗ", u"College");
  T(t.TxtTypShkoly[3], u"Без ограничений", u"Unlimited");
  T(t.TxtTypShkoly[4], u"Государственное учреждение", u"Public agency");
  T(t.TxtTypShkoly[5], u"Частная фирма", u"Private company");
  T(t.TxtPredmet, u"Предмет:", u"Subject:");
  T(t.TxtNazvanieTesta, u"Название теста:", u"Name of the test:");
  T(t.TxtVvediteParol, u"Введите пароль", u"Enter the password");
  T(t.TxtPeresdachaTesta, u"Пересдача теста с разрешения учителя", u"Retaking the test with the teacher's permission");
  T(t.TxtVsegoVoprosov, u"Общее количество вопросов:", u"Total of questions:");
  T(t.TxtSostavitelTesta, u"Составитель теста:", u"Compiled by the test");
  T(t.TxtVseVoprosy, u"Будут заданы все вопросы", u"All questions will be given");
  T(t.TxtBudetZadano, u"Будет задано вопросов:", u"Will be given questions:");
  T(t.TxtKolichestvoBiletov, u"Количество билетов", u"Quantity of the tickets");
  T(t.TxtSluchajnyjVybor, u"Случайный выбор", u"Casual select");
  T(t.TxtVyborBiletaUchashchimsya, u"Выбор билета учащимся", u"Select of the ticket by the pupil");
  T(t.TxtVyborBiletaKompyuterom, u"Выбор билета учащимся или компьютером", u"Select of the ticket by the pupil or computer");
  T(t.TxtVvodHelp, u"Ввод [?] дополнительной информации:", u"Entering [?] more information:");
  T(t.TxtKolichestvoRezultatov, u"Количество результатов:", u"Quantity of results:");
  T(t.TxtPrinyatPervyjOtvet, u"Принять первый ответ", u"Accept the first answer");
  // English uses "from" both here and in TxtIz, but Russian needs two different words, so the two
  // fields cannot be merged.
  T(t.TxtOt, u"от", u"from");
  T(t.TxtTestSdan, u"Тест сдан", u"Test is handed over");
  T(t.TxtTestNeSdan, u"Тест не сдан", u"Test is not handed over");
  T(t.TxtPodschetProcentov, u"Подсчет процентов:", u"Calculation of percents:");
  T(t.TxtPoCelomuVoprosu, u"По целому вопросу", u"On the whole question");
  T(t.TxtPoKazhdomuOtvetu, u"По каждому ответу", u"Under each answer");
  T(t.TxtVyNeOtvetili, u"Вы не ответили на вопрос №", u"You have not answering question №");
  T(t.TxtVremyaIsteklo, u"Ваше время истекло", u"Your time has expired");
  T(t.TxtOtmena, u"Отмена", u"Cancel");
  T(t.TxtDobavitRezultaty, u"Добавить результаты", u"Add results");
  T(t.TxtDobavitFamilii, u"Добавить фамилии", u"Add surnames");
  T(t.TxtNeVernyjParol, u"Не верный пароль.", u"Not correct password.");
  T(t.TxtOcenka, u"Оценка", u"Assessment");
  T(t.TxtBezOcenok, u"Без оценок", u"Without ratings");
  T(t.TxtObSaveRez, u"Обязательное сохранение результатов", u"Obligatory preservation of results");
  T(t.TxtPolnyhVernyhOtvetov, u"Полных верных ответов:", u"Complete correct answers:");
  // The leading space belongs to the text, unlike in TxtOt; removing it would join the word to
  // whatever is put before it.
  T(t.TxtIz, u" из", u" from");
  T(t.TxtNevernyeOtvetyVoprosy, u"Неверные ответы на вопросы:", u"Incorrect answers to questions:");
  T(t.TxtParametryTesta, u"Параметры теста", u"Test parameters");
  T(t.TxtPokazatRezultat, u"Показать результат", u"Show the result");
  T(t.TxtTestGotov, u"Тест готов.", u"The test is ready.");
  // The quoted menu item must match the caption of item 2 in the File record, «Изменить» or
  // «Change», or the message sends the user to an item that does not exist.
  T(t.TxtTestNeGotov, u"Тест не готов. Нажмите в меню пункт «Изменить»", u"Test is not ready. Press in the menu item «Change»");
  T(t.TxtNomerKlassaKursa, u"Номер класса, курса и т.п.", u"Number of a class, rate etc.");
  T(t.TxtFamiliyaTestiruemogo, u"Фамилия тестируемого", u"Surname of the pupil");
  T(t.TxtKlass, u"класс", u"Class");
  T(t.TxtKurs, u"курс", u"Rate");
  T(t.TxtRezultatyTestirovaniya, u"Результаты тестирования", u"Results of testing");
  T(t.TxtNazvanieTestovNe, u"Названия тестов не совпадают.", u"The names of the tests do not match.");
  T(t.TxtRaznyjNomerKlassa, u"Номера классов не совпадают.", u"The class numbers do not match.");
  T(t.TxtRezultatBylIzmenen, u"Результат был изменен ученика по фамилии:",
    u"The result was changed of the schoolboy on a surname:");
  T(t.TxtUdalit, u"Удалить", u"Remove");
  // Begins with a semicolon and a space, so it reads as the continuation of a line and not as a
  // text of its own. TxtOstalosVypolnit and TxtChastichno are built the same way.
  T(t.TxtBezOtveta, u"; Без ответа", u"; Without the answer");
  T(t.TxtOstalosVypolnit, u"; Осталось выполнить", u"; It is necessary to execute");
  T(t.TxtVvediteOtvet, u"Введите ответ:", u"Enter the answer:");
  T(t.TxtData, u"Дата", u"Date");
  T(t.TxtPodpis, u"Подпись", u"Signature");
  T(t.TxtSummaBallov, u"Сумма баллов:", u"Sum of numbers:");
  T(t.TxtNazvanieUchebnogoZavedeniya, u"Название учебного заведения:", u"Name of an educational institution:");
  T(t.TxtPrepodavatel, u"Преподаватель:", u"The teacher:");
  T(t.TxtOprosPrervan, u"Опрос прерван так, как Вам уже не набрать минимального результата.",
    u"The interrogation is interrupted how to you to not type any more minimal result.");
  T(t.TxtNevernyeOtvety, u"Неверные ответы", u"The incorrect answers");
  T(t.TxtVvediteParolDostupa, u"Введите пароль доступа", u"Enter the password of access");
  T(t.TxtVvediteVoprosy, u"Введите вопросы и ответы", u"Enter questions and answers");
  T(t.TxtNachatS, u"Начать с вопроса №", u"To begin from a question №");
  T(t.TxtNepravilnyjOtvet, u"Вы дали неправильный ответ", u"You have given the wrong answer");
  // A separate copy of the wording in item 7 of the results viewer's menu; changing one does not
  // change the other.
  T(t.TxtSohranitExcel, u"Сохранить в Excel", u"Save to Excel");
  T(t.TxtPravilnyjOtvet, u"Правильный ответ:", u"Correct answer:");
  T(t.TxtNeOgranicheno, u"Не ограничено", u"Is not limited");
  T(t.TxtTipTesta, u"Тип теста:", u"Type of the test:");
  T(t.TxtVyberiteOtvetPerestavte, u"Выберите ответы в нужном порядке:", u"Choose the answers in the right order:");
  // Read by position, with exactly ten letters in each language: the third is "в" in Russian and
  // "c" in English. The Russian row leaves out "ё" and "й", so it is not simply the first ten
  // letters of the alphabet, and both rows must keep the same length.
  T(t.BukvyOtvetov, u"абвгдежзик", u"abcdefghij");
  T(t.TxtObnovitFajl, u"Обновить файл", u"Update the file");
  T(t.TxtVyberiteOdinOtvet, u"Выберите один ответ:", u"Choose one answer:");
  T(t.TxtTolkoPrav, u"Показывать только правильные ответы", u"Show only correct answers");
  // Entries 0 to 4 name the question classes in a fixed order.
  T(t.TxtTypVoprosa[0], u"Вопрос с одним ответом", u"The question with one answer");
  T(t.TxtTypVoprosa[1], u"Вопрос с несколькими ответами", u"The question with multiple answers");
  T(t.TxtTypVoprosa[2], u"Вопрос с перестановкой ответов", u"The question of reshuffling answers");
  T(t.TxtTypVoprosa[3], u"Вопрос с подбором смысловых пар", u"The question of matching pairs");
  T(t.TxtTypVoprosa[4], u"Вопрос с вводом ответа с клавиатуры", u"The question with the introduction response from the keyboard");
  // The last entry is not a question class but the heading for the number of deleted questions, so
  // a loop over the classes has to stop at 4.
  T(t.TxtTypVoprosa[5], u"Удалено вопросов:", u"Deleted items:");
  T(t.TxtVyNabraliMenshe, u"Вы набрали меньше", u"You have collected less");
  T(t.TxtKommentOcenok, u"Комментарий к оценкам", u"Commentary on the estimated");
  T(t.TxtShowHelp, u"Показывать [?] после не верного ответа", u"Show [?] After no right answer");
  T(t.TxtVse, u"все", u"all");
  // Indexed by check result: 0 right, 1 partly right, 2 wrong. Swapping two lines would praise a
  // wrong answer.
  T(t.TxtOcenkaOtveta[0], u"МОЛОДЕЦ!!!", u"GOOD!!!");
  T(t.TxtOcenkaOtveta[1], u"Вы дали верный ответ на часть вопроса", u"You have the correct answer to part of the question.");
  T(t.TxtOcenkaOtveta[2], u"Не ошибается тот, кто ни чего не делает", u"Do not mistake the one who either do not do.");
  T(t.TxtChastichno, u"; частично:", u"; partially:");
  T(t.TxtTestSbornikaNeGotov, u"Один из тестов, входящий в сборник, не готов.",
    u"One of the tests, included in the collection, is not ready.");
  T(t.TxtNoShowRez, u"Не показывать результаты экзамена", u"Do not show results of the examination");
  T(t.TxtInformaciyaZasekrechena, u"Информация засекречена", u"Classified information");
  T(t.TxtPokazatVseVoprosy, u"Показать все вопросы с ответами", u"Show all questions with answers");
  T(t.TxtPokazatTestPolnostyu, u"Показать тест полностью", u"Show the whole test");
  T(t.TxtSbros, u"Сброс", u"Reset");
  T(t.TxtVyberiteNeskolkoOtvetov, u"Выберите несколько ответов:", u"Choose a few answers:");
  T(t.TxtPrinyat, u"Принять", u"Accept");
  // The «#» is a literal character of the question text being loaded and stays the same in both
  // languages.
  T(t.TxtBezReshotki, u"Загрузить вопросы без «#»", u"Upload questions without «#».");
  T(t.TxtKolichestvoOtvetovKazhdom, u"Количество ответов в каждом вопросе:", u"Number of answers in each question:");
  // With this line each global text has been replaced. The style rules CssNazad to CssKlava are
  // not written here and keep their old values until the language switch builds them again.
  T(t.TxtIndexSluchainosti, u"Индекс случайности", u"The index of randomness");
}

}  // namespace

namespace LaguageRuM {
// False selects the first of the two texts in each pair. Running it again, or after the English
// table, gives the same result, because each target is overwritten and nothing is appended.
void LaguageRu() { WriteTable(false); }
}

namespace LaguageEnM {
// Goes through the very same calls as LaguageRu, so both tables cover the same fields and menu
// items, and a text added to WriteTable reaches both languages at once.
void LaguageEn() { WriteTable(true); }
}
