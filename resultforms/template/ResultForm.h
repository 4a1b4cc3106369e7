#pragma once
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVector>
#include <array>
#include <functional>

#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "platform/ui/Clickable.h"
#include "platform/ui/Form.h"
#include "platform/ui/SaveDoubt.h"
#include "resultforms/template/FormProfile.h"
#include "resultforms/template/ResultRecord.h"

class OstrelTextbox;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;

namespace resultforms {

// The structured result form: the window on which a sonologist enters the result of one
// request as typed values on its pages and an interpretation, saves it, verifies it and
// prints it. Every form of the family is this window built from its FormProfile; the
// controls keep their documented names (also as object names: txtResult_3, optSex_1).
//
// Hand-over: write ResultRequestNum (setResultRequestNum), showModal(). The window loads the
// request and any result saved for it; it returns when the user has closed it.
class ResultForm : public ui::Dialog {
  Q_OBJECT
 public:
  explicit ResultForm(FormProfile profile, QWidget* parent = nullptr);
  ~ResultForm() override;

  const FormProfile& profile() const { return profile_; }

  // The request to open. Forms whose profile says so keep it in gstrResultRequestNum.
  void setResultRequestNum(const QString& requestNum);
  QString ResultRequestNum;

  // The patient's mammogram number, empty when none.
  QString GetMammogramNum(const QString& hospNum);

  // Instance fields.
  QString ExamCode;                // exam code of the loaded request
  bool Activated = false;          // set at the first activation, cleared by every close attempt
  std::array<qint16, 7> FilmsUsed{};  // films used, slots 8x10 .. 17x24, from the films-used dialog
  QString VerifierCode;            // the user's code after Save/Verify or Print/Verify

  // Whether a request row is on the window (the save buttons work only then).
  bool requestLoaded() const { return requestLoaded_; }
  // The form type the window works with: the one it was opened with.
  QString formType() const { return openedFormType_; }

  // Header controls.
  QLabel* Label5_0;  // the band title "Result Entry"
  QGroupBox* fraName;
  QLineEdit* txtSname;
  QLineEdit* txtFname;
  QLineEdit* txtMname;
  QGroupBox* fraSex;
  QVector<QRadioButton*> optSex;
  QGroupBox* fraCivil;
  QVector<QRadioButton*> optCivil;
  QLineEdit* txtBirth;
  QLineEdit* txtAge;
  QGroupBox* fraHospital;
  QLineEdit* txtHospNo;
  QLineEdit* txtAdmNo;
  QLineEdit* txtAdmDate;
  QLineEdit* txtRoomNo;
  QLineEdit* txtTransNo;
  QLineEdit* txtTransDate;
  QLineEdit* txtControlNum;
  QLineEdit* txtXrayNo;
  QPushButton* cmdFileNum;
  QGroupBox* fraFile;
  QLineEdit* txtTest;
  QLineEdit* txtDoctorID;
  QPushButton* cmdDoctor;
  QLineEdit* txtDoctor;
  QLineEdit* txtRadioID;
  QPushButton* cmdRadio;
  QLineEdit* txtRadio;
  QLineEdit* txtRadioID2;
  QPushButton* cmdRadio2;
  QLineEdit* txtRadio2;
  QLineEdit* txtAddress;  // hidden; filled in forms with address boxes
  QLineEdit* txtTelNum;   // hidden
  // Result pages.
  QTabWidget* tabResult;
  QDateTimeEdit* dtpResultDate;
  QDateTimeEdit* dtpExamDate;
  QVector<QWidget*> txtResult;  // QLineEdit, or QPlainTextEdit for a multi-line box
  QVector<QComboBox*> cboResult;
  QVector<QCheckBox*> chkResults;
  OstrelTextbox* rtfRemarks = nullptr;
  OstrelTextbox* rtfDiagnosis;
  // Buttons.
  QPushButton* cmdFilms;
  QPushButton* cmdCoded;
  QPushButton* cmdSaveVerify;
  QPushButton* cmdPrintVerify;
  QPushButton* cmdSave;
  QPushButton* cmdPrint;
  QPushButton* cmdCancel;
  QStatusBar* StatusBar1;

  // The text of result box i, and writing it.
  QString resultText(int i) const;
  void setResultText(int i, const QString& text);
  // The hint in the first panel of the status bar.
  QString statusHint() const;
  // A control of the window by reference (result controls, editors, named controls), or
  // nullptr.
  QWidget* control(const ControlRef& ref) const;
  // The window's tab chain as built from the profile: what Tab and Enter follow.
  const QVector<QWidget*>& tabChain() const { return chain_; }
  // The page of tabResult a control stands on, or -1.
  int pageOf(const QWidget* w) const;

  // The template's operations.
  void OpenRequest(const QString& requestNum);
  // Gives whether a request row came back.
  bool LoadRequest(const QString& requestNum);
  void LoadSavedResult(const QString& requestNum);
  void LoadResultCodes(const QString& listIndex);
  // The file-number update, the result save and the form-type stamp (inside the caller's
  // transaction).
  void SaveResult();
  void ClearEntry();
  void EnableEntry(bool enabled);

  // The statements of a save, as SaveResult and the buttons send them.
  db::Statement fileNumUpdateStatement() const;
  // The result on the window as its save procedure takes it.
  ResultRecord resultRecord() const;
  db::Statement saveStatement() const;
  db::Statement stampStatement() const;  // invalid (empty text) when the form does not stamp
  db::Statement logStatement(const QString& actionPrefix) const;
  QVariantList reportValues(ReportValues layout) const;

  // The clock the window reads "now" and "today" from (tests set one; empty: the system's).
  static void setClock(std::function<QDateTime()> clock);
  static QDateTime now();

 protected:
  // Runs at F1 in the last-name box, before the request search: the place for a form whose
  // F1 first shows a picker of its own.
  virtual void beforeRequestSearch() {}
  // Opens a request found on the window (by F1, or by a form's own picker) as the opening
  // opens one: the result area emptied, the request loaded, its saved result read back.
  void openFoundRequest(const QString& requestNum);

  void formLoad() override;
  bool queryUnload() override;
  void formActivate() override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* obj, QEvent* e) override;
  // Tab and Shift+Tab (and Enter in a result box) move along the profile's tab chain.
  bool focusNextPrevChild(bool next) override;

 private:
  enum class Action { Save, SaveVerify, SavePrint, PrintVerify };

  void buildHeader();
  void buildPages();
  void buildTabRows(const QRect& place);
  void buildTabRowDates();
  void buildButtons();
  void wireKeys();
  void setTabChain();
  // The template's own tab order, and the controls it names.
  QVector<QWidget*> templateChain() const;
  void nameControls();
  void resetToDesign();
  void activateOnce();

  void runAction(Action action);
  // Whether the user may verify results (the right of the verification list).
  static bool mayVerify();
  // Enables or disables the four save buttons; the two verifying ones only for a user who
  // may verify.
  void setSaveButtons(bool on);
  // Previews the report; false when it could not be shown (the user is told).
  bool printReport(const ReportItem& item);

  // Key and picker handlers.
  void requestSearch();
  void fileNumberCheck();
  void fileNumberList();
  void pickDoctor();
  bool pickReader(QLineEdit* code, QLineEdit* name, NameFormat format);
  void pickSonologist();
  void pickCoSonologist();
  void filmsUsed();
  void resultEnter(int index, bool& consumed);
  void focusIfVisible(QWidget* w);
  // Puts the focus on a control of the window, selecting its page first; a control that
  // cannot take it (hidden, disabled) passes it on along the tab chain.
  void focusControl(QWidget* w, Qt::FocusReason reason = Qt::OtherFocusReason);
  bool canTakeChainFocus(QWidget* w) const;
  int chainIndexOf(QWidget* w) const;
  void clearResultArea();
  // True when the picker holds a date; else a message, the focus on the picker, false.
  bool dateHolds(QDateTimeEdit* box);
  // Runs a handler; a database failure is shown and ends it.
  void guarded(const std::function<void()>& fn);

  // "XM" for a mammography examination, else the department's revenue ID.
  QString revenueCodeForExam() const;
  QString resultValue(const ControlRef& ref) const;
  void setResultValue(const ControlRef& ref, const db::Field& value);

  FormProfile profile_;
  bool requestLoaded_ = false;
  QString openedFormType_;
  QLabel* statusPanel_;
  // A date refused as a mouse press took the focus away: that click does nothing.
  ui::ClickSwallower* swallower_ = nullptr;
  QVector<QWidget*> pages_;            // the pages of tabResult
  QVector<QPushButton*> tabButtons_;   // the tabs, when they stand in rows of their own
  QWidget* tabRowDates_ = nullptr;     // the dates, when they stand in the row of the tabs
  QVector<QWidget*> chain_;            // the tab chain
  QHash<QString, QWidget*> named_;     // the template's controls by object name
  QSet<QWidget*> onPageOnly_;          // boxes Tab and Enter pass by while their page is hidden
  // The saves whose commit is in doubt, one for each request; its buttons by Action.
  ui::SaveDoubt doubt_{QStringList{QStringLiteral("Save"), QStringLiteral("Save/Verify"), QStringLiteral("Save/Print"),
                                   QStringLiteral("Print/Verify")}};
};

}  // namespace resultforms
