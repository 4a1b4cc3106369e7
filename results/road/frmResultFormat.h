#pragma once
#include <memory>
#include "platform/ui/Form.h"

namespace Ui {
class frmResultFormat;
}

// The list of result formats of result entry: each double-click on a format opens the
// result window of its code for the request in gstrResultRequestNum, modally, while the
// list stays open behind it. The list closes by the close box of its frame. It has no
// buttons and no public members, and keeps its own colours.
class frmResultFormat : public ui::Dialog, public ui::SingleInstance<frmResultFormat> {
  Q_OBJECT
 public:
  frmResultFormat();
  ~frmResultFormat() override;

  // The window's controls, by their names.
  const std::unique_ptr<Ui::frmResultFormat> ui;

  // Shows the list modally; returns when it has closed.
  static void runModal();

  // A double-click on the list: the current row's format opens its window.
  void grdResultFormat_DblClick();

 protected:
  void formLoad() override;
};
