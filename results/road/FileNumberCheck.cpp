/*
 * Decides, through the shared register object, whether a typed file number may be used for a
 * patient and which control number comes next.
 */
#include "results/road/FileNumberCheck.h"

#include "platform/ui/Ui.h"
#include "results/road/FreeTextStore.h"
#include "shell/Globals.h"

namespace results {

FileNumberChoice checkFileNumber(const QString& fileNum, const QString& hospNum) {
  // Without a register object, the default choice is returned, which is not accepted.
  if (!Globals::gobjTarnel) return {};
  clsTarnel& tarnel = *Globals::gobjTarnel;
  if (!tarnel.FileNumFound(fileNum)) return {true, freetext::tenDigits(1)};
  const TarnelFileNum& owner = tarnel.FileNum;
  if (owner.HospNum == hospNum.trimmed()) return {true, QString()};
  const QString question = QStringLiteral("The File Num. ") + owner.FileNum + QStringLiteral(" is assigned to ") +
                           owner.LastName + QStringLiteral(", ") + owner.FirstName + QLatin1Char(' ') +
                           owner.MiddleName + QStringLiteral(". ") +
                           QStringLiteral("Do you want to continue to use this number?");
  if (ui::msg(question, QMessageBox::Yes | QMessageBox::No, ui::Icon::Question) != QMessageBox::Yes) return {};
  // The owner's control number plus one, padded: "0000000041" gives "0000000042". Text that is not
  // a number reads as 0 and gives "0000000001".
  return {true, freetext::tenDigits(owner.ControlNum.trimmed().toLongLong() + 1)};
}

}  // namespace results
