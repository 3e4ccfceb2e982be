#include "ui/Application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const fagmosaik::FagmosaikWindows windows = fagmosaik::startFagmosaik();
    return QApplication::exec();
}
