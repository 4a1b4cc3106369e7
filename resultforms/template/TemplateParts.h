#pragma once
#include <QString>

#include "resultforms/template/FormProfile.h"

class QCheckBox;

// What the files of the result form template share: the small formats and the texts of its
// questions and hints.
namespace resultforms::detail {

// A number written with ten digits and leading zeros (a control number).
QString tenDigits(qint64 n);
// A person's name as a picker writes it.
QString nameIn(NameFormat format, const QString& first, const QString& middle, const QString& last);
// A check box's value as the results store it: 0 clear, 1 ticked, 2 greyed.
int boxValue(const QCheckBox* c);
// Sets a check box from its stored value; only a greyed value makes the box three-state.
void setBoxValue(QCheckBox* c, int value);

inline const QString kAbandon = QStringLiteral("Abandon current entry?");
inline const QString kNoRadiologist = QStringLiteral("Please fill up the entry for the RADIOLOGIST. ") +
                                      QStringLiteral("Do you want to save the entry without a Radiologist?");
inline const QString kHintPatients = QStringLiteral("Press F1 for List of Patients");
inline const QString kHintDoctors = QStringLiteral("Press F1 for List of Doctors.");
inline const QString kHintDate = QStringLiteral("Enter result date in 'mm/dd/yyyy' format.");

}  // namespace resultforms::detail
