#include "window/tform1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Lets the desktop match the window to its menu entry, for the dock's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Digitry"));
    digitry::window::TForm1 form;
    form.show();
    return QApplication::exec();
}
