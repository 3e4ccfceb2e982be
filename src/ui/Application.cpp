#include "Application.h"

#include "Dialog.h"
#include "Onskeform.h"
#include "Studieretning.h"
#include "Unit2.h"
#include "Valgfagsoversigt.h"
#include "Vejledningsunit.h"
#include "profile/SchoolProfile.h"
#include "profile/TodaysProfile.h"
#include "engine/WindowTexts.h"
#include "wishes/BuiltInPlans.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QStyle>
#include <QStyleFactory>

namespace fagmosaik {

FagmosaikWindows::FagmosaikWindows() = default;
FagmosaikWindows::FagmosaikWindows(FagmosaikWindows&&) noexcept = default;
FagmosaikWindows::~FagmosaikWindows() = default;

FagmosaikWindows startFagmosaik() {
    FagmosaikWindows windows;

    // The classic look the window was designed in: group captions sit on the
    // frame line, just above the controls placed inside.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) QApplication::setStyle(style);

    // The small windows' font "MS Sans Serif" is rarely installed outside
    // Windows; Arial, or its metric twin, is about as wide, so their texts fit
    // their designed sizes instead of wrapping in a wider fallback font. Qt
    // takes a substitute only from installed families, hence the twin by name.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});

    windows.translator = std::make_unique<QTranslator>();
    if (windows.translator->load(QLocale(QLocale::Danish, QLocale::Denmark), QStringLiteral("qtbase"),
                                 QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(windows.translator.get());

    if (const TodaysProfile* todays = BuiltInTodaysProfile())
        windows.BasisForm = std::make_unique<TBasisForm>(*todays);
    else
        windows.BasisForm = std::make_unique<TBasisForm>(BuiltInProfile());
    TBasisForm* main = windows.BasisForm.get();
    const ColourSource mainColour = [main] { return main->windowColour(); };
    windows.OmprogrammetForm = new TOmprogrammetForm(mainColour, main);
    windows.Valgfagsform = new TValgfagsform(electiveLists(main->engine()), mainColour, main);
    windows.Vejledningsform = new TVejledningsform(mainColour, main);
    windows.OKBottomDlg = new TOKBottomDlg(mainColour, main);
    main->attachWindows(windows.OmprogrammetForm, windows.Valgfagsform, windows.Vejledningsform, windows.OKBottomDlg);
    windows.Onskeform = new TOnskeform(
        [main]() {
            const ChoiceEngine& engine = main->engine();
            return engine.rules() == RuleSet::Law2017
                       ? wishes::schoolPlans(engine.todaysProfile(), law::legalPlans(engine.todaysProfile()))
                       : wishes::schoolPlans(wishes::builtInPlans());
        },
        [main](const wishes::Match& m) { main->applyPath(m.area, m.direction, m.shortest->picks); }, mainColour, main);
    main->attachWishesWindow(windows.Onskeform);

    main->show();
    return windows;
}

}  // namespace fagmosaik
