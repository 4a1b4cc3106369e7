/*
 * Registers the films windows with the shell's opener registry. Each opener is a lambda that reads
 * the caller's argument map, fills the singleton window's public fields, shows it modally and
 * packs its result fields into a QVariantMap. Film counts travel under keys built by filmKey, into
 * frmFilms and out of it and the used and wasted editors. Windows that take and return nothing
 * share registerPlain.
 */
#include "films/Registration.h"

#include <QVariantMap>

#include "films/FilmLoanReport.h"
#include "films/frmBorrow.h"
#include "films/frmBuildFilms.h"
#include "films/frmBuildFormFormats.h"
#include "films/frmDefaultRadio.h"
#include "films/frmExamBuild.h"
#include "films/frmFileNumbers.h"
#include "films/frmFilms.h"
#include "films/frmFilmsUsedEntry.h"
#include "films/frmFilmsWasteEntry.h"
#include "films/frmInterpretBuild.h"
#include "films/frmRequestFile.h"
#include "films/frmRequestMaster.h"
#include "platform/conv/Count.h"
#include "shell/Openers.h"

namespace films {

namespace {

// Slot 3 gives the key "Film3". Slots run from 1, matching the loops below.
QString filmKey(int slot) { return QStringLiteral("Film%1").arg(slot); }

QVariantMap handBack(const FilmCounts& counts) {
  QVariantMap out;
  // Each count goes out as a plain int under its key, so the caller gets one entry per slot, zeros
  // included.
  for (int slot = 1; slot <= FilmCounts::Slots; ++slot) out.insert(filmKey(slot), int(counts[slot]));
  return out;
}

template <class Dialog>
QVariant openEditor(const QVariantMap& args) {
  Dialog& d = Dialog::instance();
  d.RequestNum = args.value(QStringLiteral("RequestNum")).toString();
  d.showModal();
  // The counts are packed whether or not the dialog was saved; Valid tells the caller whether to
  // use them.
  QVariantMap out = handBack(d.films());
  out.insert(QStringLiteral("Valid"), d.Valid);
  return out;
}

// A window opened with nothing handed over and nothing handed back.
template <class Window>
void registerPlain(const char* name) {
  shell::registerOpener(QLatin1String(name), [](const QVariantMap&) -> QVariant {
    Window::instance().showModal();
    return {};
  });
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
      // A parsed value outside the 16-bit range starts as 0: for example, 40000 exceeds 32767,
      // fails fitsInt16 and becomes 0.
      in[slot] = conv::fitsInt16(v) ? qint16(v) : qint16(0);
    }
    d.setFilms(in);
    d.showModal();
    return handBack(d.films());
  });
  shell::registerOpener(shell::opener::frmFilmsUsedEntry, openEditor<frmFilmsUsedEntry>);
  shell::registerOpener(shell::opener::frmFilmsWasteEntry, openEditor<frmFilmsWasteEntry>);

  shell::registerOpener(shell::opener::frmBorrow, [](const QVariantMap& args) -> QVariant {
    frmBorrow& w = frmBorrow::instance();
    w.RequestNum = args.value(QStringLiteral("RequestNum")).toString();
    w.showModal();
    return {};
  });
  shell::registerOpener(shell::opener::frmRequestMaster, [](const QVariantMap&) -> QVariant {
    frmRequestMaster& w = frmRequestMaster::instance();
    w.showModal();
    // Nothing is read from the caller; only the window's result fields go back.
    return QVariantMap{{QStringLiteral("Valid"), w.Valid},
                       {QStringLiteral("ResultCode"), w.ResultCode},
                       {QStringLiteral("RecordName"), w.RecordName},
                       {QStringLiteral("RequestCode"), w.RequestCode}};
  });
  shell::registerOpener(shell::opener::frmRequestFile, [](const QVariantMap& args) -> QVariant {
    frmRequestFile& w = frmRequestFile::instance();
    // The hospital number and patient name come from the caller, and only Valid and ResultCode go
    // back.
    w.HospNum = args.value(QStringLiteral("HospNum")).toString();
    w.PatientName = args.value(QStringLiteral("PatientName")).toString();
    w.showModal();
    return QVariantMap{{QStringLiteral("Valid"), w.Valid}, {QStringLiteral("ResultCode"), w.ResultCode}};
  });
  // These openers ignore their arguments and return an empty QVariant once the window closes.
  registerPlain<frmBuildFilms>(shell::opener::frmBuildFilms);
  registerPlain<frmExamBuild>(shell::opener::frmExamBuild);
  registerPlain<frmInterpretBuild>(shell::opener::frmInterpretBuild);
  registerPlain<frmDefaultRadio>(shell::opener::frmDefaultRadio);
  registerPlain<frmFileNumbers>(shell::opener::frmFileNumbers);
  registerPlain<frmBorrowReport>(shell::opener::frmBorrowReport);
  registerPlain<frmReturnReport>(shell::opener::frmReturnReport);
  registerPlain<frmBuildFormFormats>(shell::opener::frmBuildFormFormats);
}

}  // namespace films
