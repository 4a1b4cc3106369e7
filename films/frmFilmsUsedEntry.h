#pragma once
#include "films/FilmsEditDialog.h"

// "Films Used Editing": the films used on one request (Film1..Film7 of the request row).
class frmFilmsUsedEntry : public films::FilmsEditDialog, public ui::SingleInstance<frmFilmsUsedEntry> {
  Q_OBJECT
 public:
  frmFilmsUsedEntry() : FilmsEditDialog(Kind::Used, QStringLiteral("frmFilmsUsedEntry")) {}
};
