#include "films/Registration.h"

#include <QVariantMap>

#include "films/frmFilms.h"
#include "films/frmFilmsUsedEntry.h"
#include "films/frmFilmsWasteEntry.h"
#include "platform/conv/Count.h"
#include "shell/Openers.h"

namespace films {

namespace {

QString filmKey(int slot) { return QStringLiteral("Film%1").arg(slot); }

QVariantMap handBack(const FilmCounts& counts) {
  QVariantMap out;
  for (int slot = 1; slot <= FilmCounts::Slots; ++slot) out.insert(filmKey(slot), int(counts[slot]));
  return out;
}

template <class Dialog>
QVariant openEditor(const QVariantMap& args) {
  Dialog& d = Dialog::instance();
  d.RequestNum = args.value(QStringLiteral("RequestNum")).toString();
  d.showModal();
  QVariantMap out = handBack(d.films());
  out.insert(QStringLiteral("Valid"), d.Valid);
  return out;
}

}  // namespace

void registerOpeners() {
  shell::registerOpener(shell::opener::frmFilms, [](const QVariantMap& args) -> QVariant {
    frmFilms& d = frmFilms::instance();
    FilmCounts in;
    for (int slot = 1; slot <= FilmCounts::Slots; ++slot) {
      // The caller's counts, read as the dialog reads a cell; one that cannot be a
      // 16-bit count starts as 0.
      const double v = conv::filmCount(args.value(filmKey(slot)).toString());
      in[slot] = conv::fitsInt16(v) ? qint16(v) : qint16(0);
    }
    d.setFilms(in);
    d.showModal();
    return handBack(d.films());
  });
  shell::registerOpener(shell::opener::frmFilmsUsedEntry, openEditor<frmFilmsUsedEntry>);
  shell::registerOpener(shell::opener::frmFilmsWasteEntry, openEditor<frmFilmsWasteEntry>);
}

}  // namespace films
