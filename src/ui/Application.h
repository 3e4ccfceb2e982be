#pragma once
// Start of the program, shared by main() and the test driver so that both
// start identically: the six windows in their fixed order, the main window
// shown. The caller owns the QApplication and runs its event loop.

#include <QTranslator>

#include <memory>

namespace fagmosaik {

class TBasisForm;
class TOmprogrammetForm;
class TValgfagsform;
class TVejledningsform;
class TOKBottomDlg;
class TOnskeform;

struct FagmosaikWindows {
    // Qt's own dialog texts in Danish.
    std::unique_ptr<QTranslator> translator;
    // The main window owns the five others (they are its Qt children).
    std::unique_ptr<TBasisForm> BasisForm;
    TOmprogrammetForm* OmprogrammetForm = nullptr;
    TValgfagsform* Valgfagsform = nullptr;
    TVejledningsform* Vejledningsform = nullptr;
    TOKBottomDlg* OKBottomDlg = nullptr;
    TOnskeform* Onskeform = nullptr;  // made after the others, so their order stays

    FagmosaikWindows();
    FagmosaikWindows(FagmosaikWindows&&) noexcept;
    ~FagmosaikWindows();
};

// Creates BasisForm (its FormCreate runs while it is created), then
// OmprogrammetForm, Valgfagsform, Vejledningsform, OKBottomDlg and Onskeform,
// hidden, and shows the main window. Needs a QApplication.
FagmosaikWindows startFagmosaik();

}  // namespace fagmosaik
