#pragma once
#include "films/FilmsEditDialog.h"

// "Films Wasted Entry": the films wasted on one request (FilmWaste1..FilmWaste7).
class frmFilmsWasteEntry : public films::FilmsEditDialog, public ui::SingleInstance<frmFilmsWasteEntry> {
  Q_OBJECT
 public:
  frmFilmsWasteEntry() : FilmsEditDialog(Kind::Wasted, QStringLiteral("frmFilmsWasteEntry")) {}
};
