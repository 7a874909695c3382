#include "window/tform1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    digitry::window::TForm1 form;
    form.show();
    return QApplication::exec();
}
