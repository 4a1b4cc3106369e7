#pragma once
#include <QColor>
#include <QString>

class QWidget;

// The three colours that tint the department's windows, kept per user in the settings
// store (application "KarvexColor", section "FormColor"): the background, the band across
// the top of a window and the text colour of its title. Each is stored as the decimal
// text of a 32-bit colour value: 0x00BBGGRR, or a negative system colour (0x8000000F is
// the colour of button faces).
namespace ColorScheme {

// The colours of the colour window's swatches: the defaults of the whole program.
inline constexpr qint32 kBackColorDefault = qint32(0x8000000F);  // button face
inline constexpr qint32 kBandColorDefault = 0x00808080;          // grey
inline constexpr qint32 kOtherColorDefault = 0x00E0E0E0;         // light grey

inline const QString kApp = QStringLiteral("KarvexColor");
inline const QString kSection = QStringLiteral("FormColor");

// A stored value: the leading number of its text (0, black, for text that is no number);
// `def` when nothing is stored.
qint32 readValue(const QString& key, qint32 def);
void saveValue(const QString& key, qint32 value);

// The colour a value stands for, and the value of a colour.
QColor toColor(qint32 value);
qint32 toValue(const QColor& color);

QColor backColor();
QColor bandColor();
QColor otherColor();

// What a tinted window does each time it is activated (also when a modal child closes and
// it becomes active again): its background takes "BackColor", its band (when it has one)
// "BandColor" as background, and its title label (when it has one) "OtherColor" as text
// colour. The tinted windows: frmInPatient, frmOutPatient, frmCancellation, frmWalkIn,
// frmWalkInUpdate, frmRegisteredOPD, frmEntry, frmVerification, frmSearchRequest,
// frmResultMaster, frmResultsFile, frmRetrieve, frmAssess, frmAssessStatus, frmCashTrans,
// frmCancelChargeSlip, frmCensus, frmBuildFilms, frmBorrow, frmBorrowReport,
// frmReturnReport, frmRequestMaster, frmRequestFile; the main window takes only the
// background colour, on its work area. The structured result forms and the other windows
// keep their own colours.
void apply(QWidget* window, QWidget* band = nullptr, QWidget* title = nullptr);

// Sets a widget's background or text colour.
void setBackground(QWidget* w, const QColor& c);
void setForeground(QWidget* w, const QColor& c);

}  // namespace ColorScheme
