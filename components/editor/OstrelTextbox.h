#pragma once
#include <QPlainTextEdit>
#include <QString>

// The result text editor of the structured result forms (interpretation and remarks):
// a plain multi-line text box with the members the forms use.
//
//  - MainText: the whole content, character for character (ui::exactText): what is written
//    is shown and read back exactly, with what the user typed in it; a line the user starts
//    reads as a line feed.
//  - SecondText (write): replaces the whole content with the given plain text, so a
//    following MainText read gives it.
//  - StateFlag (write): the editor's changed flag; typing sets it, writing False marks the
//    content as unchanged (the forms clear it after a save).
//
// It takes the focus like any control (Tab moves on rather than typing a tab), and key
// filters installed on it (ui::onKey and friends) see every typed key.
class OstrelTextbox : public QPlainTextEdit {
  Q_OBJECT
  Q_PROPERTY(QString MainText READ MainText WRITE setMainText)
  Q_PROPERTY(QString SecondText READ secondTextWritten WRITE setSecondText)
  Q_PROPERTY(bool StateFlag READ StateFlag WRITE setStateFlag)

 public:
  explicit OstrelTextbox(QWidget* parent = nullptr);

  QString MainText() const;
  void setMainText(const QString& text);

  void setSecondText(const QString& text);
  // The last text written through SecondText (the forms never read it).
  QString secondTextWritten() const { return second_; }

  bool StateFlag() const;
  void setStateFlag(bool changed);

 private:
  void replaceContent(const QString& text);

  QString second_;
};
