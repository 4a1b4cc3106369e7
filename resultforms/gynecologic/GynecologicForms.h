#pragma once
#include "platform/ui/Form.h"
#include "resultforms/template/ResultForm.h"

namespace resultforms {
// The profiles of the gynecologic forms.
FormProfile tvsProfile();                     // frmTVS, form type "T"
FormProfile gynecologicUSProfile();           // frmGynecologicUS, form type "6"
FormProfile gynecologicColorFlowProfile();    // frmGynecologicWithColorFlow, form type "16"
FormProfile hssgProfile();                    // frmHSSG, form type "7"
FormProfile gynecologicProfile();             // frmGynecologic, no form type

namespace gynecologic {
// A form whose F1 in the last-name box first offers the result inquiry's patient list, then
// runs the request search as every form does.
class PatientFirstForm : public ResultForm {
 public:
  using ResultForm::ResultForm;

 protected:
  void beforeRequestSearch() override;
};
}  // namespace gynecologic
}  // namespace resultforms

// Transvaginal sonography: LMP, uterus and endometrium with its yes/no grid on "Part &1", the
// ovaries, the cervix and other findings on "Part &2", the interpretation on "&Diagmosis".
class frmTVS : public resultforms::ResultForm, public ui::SingleInstance<frmTVS> {
  Q_OBJECT
 public:
  frmTVS() : ResultForm(resultforms::tvsProfile()) {}
};

// Gynecologic ultrasound: the examination route, uterus, cervix and endometrium with their
// finding boxes on "Part &1", the ovaries on "&Others", the impression on "&Final Impression".
// Its F1 in the last-name box first offers the result inquiry's patient list.
class frmGynecologicUS : public resultforms::gynecologic::PatientFirstForm,
                         public ui::SingleInstance<frmGynecologicUS> {
  Q_OBJECT
 public:
  frmGynecologicUS() : PatientFirstForm(resultforms::gynecologicUSProfile()) {}
};

// The gynecologic ultrasound with colour flow: the gynecologic ultrasound's pages and a
// "Color Flow" page of vessels with their indices. F1 as the gynecologic ultrasound's.
class frmGynecologicWithColorFlow : public resultforms::gynecologic::PatientFirstForm,
                                    public ui::SingleInstance<frmGynecologicWithColorFlow> {
  Q_OBJECT
 public:
  frmGynecologicWithColorFlow() : PatientFirstForm(resultforms::gynecologicColorFlowProfile()) {}
};

// Hysterosonosalpingography: menstrual data and the cervix, uterus and endometrium, the
// ovaries and adnexae, the tubes' patency grid, the final impression (the remarks) and the
// HSSG findings (the interpretation), on five pages in two rows of tabs.
class frmHSSG : public resultforms::ResultForm, public ui::SingleInstance<frmHSSG> {
  Q_OBJECT
 public:
  frmHSSG() : ResultForm(resultforms::hssgProfile()) {}
};

// The older gynecologic form: menstrual data, cervix, uterus and endometrium, the ovaries and
// other findings, the diagnosis. No form type opens it.
class frmGynecologic : public resultforms::ResultForm, public ui::SingleInstance<frmGynecologic> {
  Q_OBJECT
 public:
  frmGynecologic() : ResultForm(resultforms::gynecologicProfile()) {}
};
