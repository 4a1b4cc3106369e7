#pragma once
// The generated forms of the request windows (Ui::frmInPatient, ...), for the callers and
// tests that reach a window's controls through its `ui`.
#include "ui_frmCancellation.h"
#include "ui_frmInPatient.h"
#include "ui_frmNursingRequest.h"
#include "ui_frmOutPatient.h"
#include "ui_frmPF.h"
#include "ui_frmRegisteredOPD.h"
#include "ui_frmRequestFormPackage.h"
#include "ui_frmWalkIn.h"
#include "ui_frmWalkInUpdate.h"
