// Baseline for the start-up budget: a bare Qt main window of the same size,
// shown and closed once the event loop has run.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addAction(QStringLiteral("Afslut"));
    window.setGeometry(0, 111, 1016, 558);
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
