// Baseline for the start-up budget: a bare Qt main window of the same size,
// shown and closed once the event loop has run. The quit timer ends the loop
// before the window is ever painted; with --painted it first settles the way
// the driver does before its script, so that the first paint is paid too.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool painted = QCoreApplication::arguments().contains(QStringLiteral("--painted"));
    QMainWindow window;
    window.menuBar()->addAction(QStringLiteral("Afslut"));
    window.setGeometry(0, 111, 1016, 558);
    window.show();
    QTimer::singleShot(0, &app, [painted] {
        if (painted) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        QCoreApplication::quit();
    });
    return app.exec();
}
