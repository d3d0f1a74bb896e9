// The collection's first page: the members' folder, the member tests chosen among its
// training tests, questions per member, the count mode with tickets, and the author.
#pragma once
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class SbornikHost;
class usrKnopka;

class ParamSbornik1 : public QWidget {
  Q_OBJECT
 public:
  ParamSbornik1(SbornikHost &host, QWidget *parent);

  // The number of questions of the test file at `path` (its line 6), read from the head
  // of the file only. Returns 0, or the error number of the opening.
  static int MemberQuestions(const QString &path, int *count);
  // Whether a file name can stand in a collection file: the reader takes it back and it
  // is written in Windows-1251 as it stands.
  static bool Offerable(const QString &name);

  void Load();
  // 1 passed, 0 refused (page brought forward, the control focused).
  int Proverka();
  void FocusParam(const QString &key);
  void NewParametry();
  // A new member list for the folder in DialogFolder; the browser then adds its files.
  void NewPapka();
  void AddFile(const QString &name);
  void kSelPapka_Click();

  QString xPath;

  usrKnopka *kSelPapka() const { return kSelPapka_; }
  QLabel *lblPapka() const { return lblPapka_; }
  QListWidget *lstFile() const { return lstFile_; }
  QLineEdit *txtWprIzFila() const { return txtWprIzFila_; }
  QLabel *lblVsegoVoprosov() const { return lblVsegoVoprosov_; }
  QComboBox *selKWpr() const { return selKWpr_; }
  QLineEdit *txtKWpr() const { return txtKWpr_; }
  QComboBox *selVyborBileta() const { return selVyborBileta_; }
  QLineEdit *txtSostavitelTesta() const { return txtSostavitel_; }

 private:
  void lstFile_Click(int row);
  void Total();
  void selKWpr_Click();
  int Chosen() const;
  int Refuse(const QString &key);

  SbornikHost &host_;
  usrKnopka *kSelPapka_;
  QLabel *lblPapka_, *lblWprIzFila_, *label2_, *lblVsegoVoprosov_, *lblSostavitel_;
  QListWidget *lstFile_;
  QLineEdit *txtWprIzFila_, *txtKWpr_, *txtSostavitel_;
  QComboBox *selKWpr_, *selVyborBileta_;
};
