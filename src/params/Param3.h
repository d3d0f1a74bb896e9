// The grades page: grade type, the working grade table with its comments, no grades, the
// pass mark, percent counting, testing mode, first answer only and the indicator.
#pragma once
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class ParamHost;
class usrCheck;
class usrKnopka;
struct SbornikVars;

class Param3 : public QWidget {
  Q_OBJECT
 public:
  Param3(ParamHost &host, QWidget *parent);

  // The name of grade i of k + 1 grades: i + 1, or with letters the letter 65 + k - i.
  static QString GradeName(int i, int k);
  // "Оценка 1 => 0%": the line of grade i of k + 1 grades starting at `percent`.
  static QString GradeLineOf(int i, int k, int percent);
  // The line of grade i of the working table, with its comment when comments are on.
  static QString GradeLine(int i, bool withComment);
  // The threshold of a grade line: the number between the last blank before the first
  // "%" and that "%".
  static int LineThreshold(const QString &line);

  void Load();
  // 1 valid; 0 the pass mark was refused; -1 the grade table must be edited first.
  int Proverka();
  void NewParametry();
  // Stores the page into the collection dialog's variables and the working grade table.
  void NewParametrySbornika(SbornikVars &v);
  void FocusParam(const QString &caption);
  void Sbros();
  // Rebuilds the grade list from the working table.
  void chComOcenki_Click();
  // The grade lines cut after their first "%", for the threshold editor.
  QStringList ListOcenka() const;
  // Takes the edited lines back; they become the working table.
  void NewOcenki(const QStringList &lines);

  QComboBox *selTipOcenok() const { return selTipOcenok_; }
  usrKnopka *kChangeOcenki() const { return kChangeOcenki_; }
  usrCheck *chShowBally() const { return chShowBally_; }
  QListWidget *lstOcenka() const { return lstOcenka_; }
  usrCheck *chComOcenki() const { return chComOcenki_; }
  usrKnopka *kComChange() const { return kComChange_; }
  usrCheck *chBezOcenok() const { return chBezOcenok_; }
  usrCheck *chTestSdan() const { return chTestSdan_; }
  QLineEdit *txtTestSdan() const { return txtTestSdan_; }
  QComboBox *selPodschetProcentov() const { return selPodschetProcentov_; }
  QComboBox *selRegim() const { return selRegim_; }
  usrCheck *chPrinyatPervyjOtvet() const { return chPrinyatPervyjOtvet_; }
  usrCheck *ChIndikator() const { return chIndikator_; }

 private:
  void selTipOcenok_Click();
  void chBezOcenok_Click();
  void chTestSdan_Click();
  void selRegim_Click();
  void BringForward();
  bool Grades() const;
  // 1 when the comments are ticked and there are comments to show.
  int CommentsShown() const;

  ParamHost &host_;
  bool collection_ = false;
  QComboBox *selTipOcenok_, *selPodschetProcentov_, *selRegim_;
  usrKnopka *kChangeOcenki_, *kComChange_;
  usrCheck *chShowBally_, *chComOcenki_, *chBezOcenok_, *chTestSdan_, *chPrinyatPervyjOtvet_, *chIndikator_;
  QLabel *lblOcenka_, *lblProcent_, *lblPodschetProcentov_, *lblRegim_;
  QListWidget *lstOcenka_;
  QLineEdit *txtTestSdan_;
  // The pass-mark setting kept while the mode is not learning.
  int rememberedTestSdan_ = 0;
};
